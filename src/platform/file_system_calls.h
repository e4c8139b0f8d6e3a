#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>

namespace platform {

// The calls by which the write path changes files and makes them last. The
// write path takes them as a parameter, so that a test can count them, fail
// one, or stop making them at one as a kill would; the program passes
// system_file_calls(). Each returns what the system call does (-1 with errno
// set on a failure).
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;

  // pwrite: the number of bytes taken.
  virtual ssize_t write_at(int descriptor, std::span<const std::uint8_t> bytes, std::uint64_t offset) const;
  // fdatasync
  virtual int sync_data(int descriptor) const;
  // fsync, for a new file's own entry and for directories.
  virtual int sync_all(int descriptor) const;
  // openat for writing, made new (O_CREAT | O_EXCL), mode 0600: a descriptor.
  virtual int create_at(int directory, const char* name) const;
  virtual int rename_at(int directory, const char* from, const char* to) const;
  virtual int remove_at(int directory, const char* name) const;
};

// The system's own calls.
const FileSystemCalls& system_file_calls();

}  // namespace platform
