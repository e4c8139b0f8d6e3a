#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outcome.h"

namespace platform {

// The working directory, or nothing when the system cannot give it.
std::optional<std::string> current_directory();

// Makes `path` the working directory; refused with the error number that
// kept it from being entered.
Done change_directory(const std::string& path);

enum class EntryKind { regular_file, directory };

// The real spellings of the entries of that kind of `directory` named `name`
// without regard to case: the exact spelling alone when it exists, else
// every match in name order.
std::vector<std::string> find_entries_case_blind(const std::string& directory, std::string_view name, EntryKind kind);

// The first of them; nothing when there is none.
std::optional<std::string> find_entry_case_blind(const std::string& directory, std::string_view name, EntryKind kind);

// The names of all entries of `directory` ("." and ".." too) in name order;
// none when it cannot be read.
std::vector<std::string> entry_names(const std::string& directory);

// `path` with every link, "." and ".." resolved; nothing when it cannot be.
std::optional<std::string> real_path(const std::string& path);

// Whether the file `path` leads to has more names than one (hard links):
// only then can another name in its directory be the same file.
bool has_other_names(const std::string& path);

// Whether `path` leads to a directory.
bool is_directory(const std::string& path);

// The size of the regular file `path` leads to; nothing for anything else.
std::optional<std::uintmax_t> regular_file_size(const std::string& path);

// `ch` in upper case (ASCII letters only, as a DOS directory listing shows).
constexpr char dos_upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// `name` so.
std::string dos_upper_case(std::string_view name);

}  // namespace platform
