/*
 * Turns a path or an open descriptor into the device and inode pair that identifies its file, with
 * one stat or fstat call.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/open_error.h"

namespace platform {
namespace {

// Inode numbers are unique only within one file system, so the device is needed too.
FileIdentity identity_of(const struct stat& status) { return {status.st_dev, status.st_ino}; }

}  // namespace

Outcome<FileIdentity> identity_of_path(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Refusal{open_error_text(path, errno), errno};
  return identity_of(status);
}

std::optional<FileIdentity> file_identity(const std::string& path) {
  Outcome<FileIdentity> identity = identity_of_path(path);
  if (!identity) return std::nullopt;
  return identity.value();
}

Outcome<FileIdentity> identity_of_descriptor(int descriptor) {
  struct stat status {};
  // No path is known here, so the text is the system's alone.
  if (::fstat(descriptor, &status) != 0) return Refusal{std::strerror(errno), errno};
  return identity_of(status);
}

}  // namespace platform
