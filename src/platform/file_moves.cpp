/*
 * Wraps rename and stat, turning a failed call into a Refusal or an empty optional instead of
 * leaving errno to the caller.
 */
#include "platform/file_moves.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

Done rename_file(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  // Kept at once, since strerror may itself change errno.
  const int error_number = errno;
  return Refusal{std::strerror(error_number), error_number};
}

std::optional<std::time_t> modification_time(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_mtime;
}

}  // namespace platform
