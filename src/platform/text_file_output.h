#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_identity.h"
#include "platform/outcome.h"
#include "platform/print_output.h"

namespace platform {

// Files that nothing may be printed over: known by identity, whatever the
// spelling or link that reaches them, and by name without regard to case in
// the directories that hold them, since the game's case-blind look-ups would
// take a second file of such a name for the first. All of it is decided
// from the one path printed to, its folder and its identity, without a look
// at the kept files themselves.
struct KeptFiles {
  struct NamesIn {
    FileIdentity directory;
    // As dos_upper_case gives them.
    std::vector<std::string> names;
  };
  // A directory in which no print file is made at all: what the game's
  // scans find there is taken for the game's own. Nothing elsewhere that is
  // a second name of one of its files, or that a link there leads to, is
  // printed over either.
  struct Folder {
    FileIdentity identity;
    std::string path;
    // The names there that are the game's own files, by their form; the
    // others are refused as being in the folder.
    bool (*own_name)(std::string_view name) = nullptr;
  };
  std::vector<FileIdentity> files{};
  std::vector<NamesIn> names{};
  std::vector<Folder> folders{};
};

// What create_text_file does with a regular file that is already there.
enum class ExistingFile {
  // Refused with the error number EEXIST, and nothing of it changed, so
  // that the user can be asked.
  keep,
  replace,
};

// A text file written as it goes, so that what was written before a failure
// stays. Closed by the destructor.
class TextFileOutput final : public PrintOutput {
 public:
  TextFileOutput(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}
  TextFileOutput(const TextFileOutput&) = delete;
  TextFileOutput& operator=(const TextFileOutput&) = delete;
  ~TextFileOutput() override;

  void write(std::string_view text) override;
  Done finish() override;

 private:
  int descriptor_;
  std::string name_;
  int write_error_ = 0;
};

// Creates the file at `path`, or with ExistingFile::replace truncates the
// regular file there; `name` is what the messages call it. Refused with
// open_error_text for the name when it cannot be opened. Refused before
// anything is created, truncated or written: an empty path ("No file name
// given."), a last part that is a symbolic link, a path that names one of
// the game's own files (`kept`) or lies in one of its kept folders. The
// file that was opened is checked too, so that no link or second name
// leads to a kept file.
Outcome<std::unique_ptr<TextFileOutput>> create_text_file(const std::string& path, std::string_view name,
                                                          const KeptFiles& kept, ExistingFile existing);

}  // namespace platform
