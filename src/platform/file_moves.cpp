/*
 * Answers with a file's modification time in whole seconds, links followed; a directory or a
 * failed stat gives nothing.
 */
#include "platform/file_moves.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

std::optional<std::time_t> modification_time(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_mtime;
}

}  // namespace platform
