/*
 * Takes an advisory lock on a whole file without waiting and ties it to one open descriptor, so
 * that closing the descriptor gives the lock up. take() opens the file, reads its identity from
 * that descriptor, locks it, and only then hands the descriptor to a FileLock. A FileLock that was
 * moved from holds -1, which the destructor and the move assignment skip.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/descriptor.h"
#include "platform/open_error.h"

namespace platform {

Outcome<FileLock> FileLock::take(const std::string& path) {
  bool writable = true;
  int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  // Only a lack of write permission or a read-only file system earns the second, read-only open; a
  // missing file is refused at once.
  if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    writable = false;
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  }
  if (descriptor < 0) return Refusal{open_error_text(path, errno), errno};
  Descriptor owned(descriptor);
  Outcome<FileIdentity> identity = identity_of_descriptor(owned.get());
  if (!identity)
    return Refusal{open_error_text(path, identity.refusal().error_number), identity.refusal().error_number};

  // Zeroed because the kernel answers EINVAL to an F_OFD_SETLK whose l_pid is not 0, and EINVAL
  // leads to the flock branch below.
  struct flock whole {};
  // The lock type has to suit the open mode: F_WRLCK needs a descriptor open for writing, F_RDLCK
  // one open for reading.
  whole.l_type = writable ? F_WRLCK : F_RDLCK;
  whole.l_whence = SEEK_SET;
  whole.l_start = 0;
  whole.l_len = 0;  // to the end, however the file grows
  if (::fcntl(owned.get(), F_OFD_SETLK, &whole) != 0) {
    if (errno == EAGAIN || errno == EACCES) return Refusal{open_error_text(path, errno), held_elsewhere};
    // A file system without open file description locks (some network
    // ones): flock's lock also belongs to the open description.
    if (errno != EINVAL && errno != ENOLCK && errno != EOPNOTSUPP) return Refusal{open_error_text(path, errno), errno};
    if (::flock(owned.get(), (writable ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return Refusal{open_error_text(path, errno), held_elsewhere};
      return Refusal{open_error_text(path, errno), errno};
    }
  }
  return FileLock(owned.release(), identity.value(), writable);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      identity_(other.identity_),
      allows_writing_(other.allows_writing_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far goes first; without the self-assignment test this would close the very
    // descriptor about to be kept.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    identity_ = other.identity_;
    allows_writing_ = other.allows_writing_;
  }
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
