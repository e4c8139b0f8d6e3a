#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file found by a directory search: the name as the game's DOS disk would
// list it (upper case) and the name it really has on this disk. Where two
// names differ only in case, each file is listed under its real name, so
// that a listed name always means one file.
struct FoundFile {
  std::string listed_name;
  std::string real_name;
};

// What one read of a directory found.
struct FolderEntries {
  // The first of the regular files that matched, in listed order.
  std::vector<FoundFile> files;
  // More matched than were kept.
  bool more_files = false;
  // The dot files the caller asked for, in name order.
  std::vector<std::string> hidden_names;
};

using NameTest = bool (*)(std::string_view name);

// Whether read_folder would list a regular file named `name` for `pattern`.
bool listed_by(std::string_view name, std::string_view pattern);

// Regular files of `directory` whose names match `pattern` ('*' any run of
// characters, '?' one character) without regard to case, in ascending order
// of their listed names, of which only the first `room` are kept, so that a
// folder of thousands costs little more than reading their names. Dot files
// count as hidden and names longer than 12 characters cannot be held in the
// program's name fields: neither is listed. The dot files that `keep_hidden`
// takes come back by name from the same read.
FolderEntries read_folder(const std::string& directory, std::string_view pattern, std::size_t room,
                          NameTest keep_hidden = nullptr);

}  // namespace platform
