#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/outcome.h"

namespace platform {

// Which file a name or a descriptor leads to, whatever the names and links
// on the way: two are the same file when both numbers agree.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The file `path` names now, links followed. A refusal carries the error
// number (ENOENT for a file that is gone) and open_error_text for the path.
Outcome<FileIdentity> identity_of_path(const std::string& path);

// The same, nothing when the path names no file.
std::optional<FileIdentity> file_identity(const std::string& path);

// The file an open descriptor is on; refused only when fstat fails.
Outcome<FileIdentity> identity_of_descriptor(int descriptor);

}  // namespace platform
