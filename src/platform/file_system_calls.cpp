/*
 * Passes each call on to one POSIX function and hands back its result and errno untouched, so
 * handling short or interrupted writes is left to the caller.
 */
#include "platform/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

ssize_t FileSystemCalls::write_at(int descriptor, std::span<const std::uint8_t> bytes, std::uint64_t offset) const {
  return ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
}

int FileSystemCalls::sync_data(int descriptor) const { return ::fdatasync(descriptor); }

int FileSystemCalls::sync_all(int descriptor) const { return ::fsync(descriptor); }

int FileSystemCalls::create_at(int directory, const char* name) const {
  // With O_EXCL a name already taken, even by a symbolic link, fails with EEXIST, so an existing
  // file is never opened here or overwritten.
  return ::openat(directory, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int FileSystemCalls::rename_at(int directory, const char* from, const char* to) const {
  return ::renameat(directory, from, directory, to);
}

int FileSystemCalls::remove_at(int directory, const char* name) const { return ::unlinkat(directory, name, 0); }

const FileSystemCalls& system_file_calls() {
  // Stateless: every copy of the program may share it.
  static const FileSystemCalls calls;
  return calls;
}

}  // namespace platform
