#pragma once

#include <string>

#include "platform/file_identity.h"
#include "platform/outcome.h"

namespace platform {

// An advisory lock on a whole file, held on an open file description of its
// own (F_OFD_SETLK): it never blocks, goes when the lock is destroyed or the
// process ends however it ends, and is refused to any other description,
// in this process or another, while it is held; on a file system without
// such locks, flock's lock, which also belongs to the open description, takes
// its place. Copies of the editor take it
// on the games they load and write, so that two never write one file.
class FileLock {
 public:
  // A write lock, or a read lock when the file can only be read (which
  // still tells whether another copy is writing it). Refused with
  // error_number held_elsewhere when another description holds a lock that
  // this one conflicts with; otherwise with open_error_text and the errno.
  static Outcome<FileLock> take(const std::string& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  const FileIdentity& identity() const { return identity_; }
  // False for the read lock of a file that cannot be written.
  bool allows_writing() const { return allows_writing_; }

 private:
  FileLock(int descriptor, FileIdentity identity, bool allows_writing)
      : descriptor_(descriptor), identity_(identity), allows_writing_(allows_writing) {}
  int descriptor_;
  FileIdentity identity_;
  bool allows_writing_;
};

}  // namespace platform
