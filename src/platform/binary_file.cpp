/*
 * Opens existing regular files and reads or overwrites bytes inside them without changing their
 * length. Both ways of opening end in opened(), which takes ownership of the raw descriptor and
 * lets only regular files through. Offsets are passed with each call, so no file position is
 * shared between calls. A write first reads the old bytes so that a partial write can be undone;
 * it does not flush, which is left to sync_data.
 */
#include "platform/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/open_error.h"

namespace platform {
namespace {

Refusal refused(const std::string& path, int error_number) {
  return {open_error_text(path, error_number), error_number};
}

// With neither O_CREAT nor O_TRUNC, a missing file is refused and an existing one keeps its
// contents. Writing needs O_RDWR rather than O_WRONLY because write_at reads the old bytes first.
int open_flags(FileMode mode) { return (mode == FileMode::read_only ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK; }

}  // namespace

Outcome<BinaryFile> BinaryFile::open(const std::string& path, FileMode mode) {
  return opened(::open(path.c_str(), open_flags(mode)), path, mode);
}

Outcome<BinaryFile> BinaryFile::open_at(int directory, const std::string& name, FileMode mode) {
  return opened(::openat(directory, name.c_str(), open_flags(mode) | O_NOFOLLOW), name, mode);
}

Outcome<BinaryFile> BinaryFile::opened(int descriptor, const std::string& path, FileMode mode) {
  if (descriptor < 0) return refused(path, errno);
  // From here `file` owns the descriptor, so each early return below closes it; the refusal has
  // taken errno before that close can change it.
  BinaryFile file(descriptor, mode == FileMode::read_write);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return refused(path, errno);
  if (!S_ISREG(status.st_mode)) return refused(path, S_ISDIR(status.st_mode) ? EISDIR : not_a_regular_file);
  // O_NONBLOCK only kept a FIFO from blocking the open; regular files are
  // read and written normally.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return file;
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), writable_(other.writable_) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  // Without this test, assigning an object to itself would close the descriptor it is to keep.
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    writable_ = other.writable_;
  }
  return *this;
}

BinaryFile::~BinaryFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t BinaryFile::read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  // pread may give less than asked for, so the rest is asked for again. Ten bytes at offset 95 of
  // a 100-byte file: 5 come, then 0, and 5 is returned.
  while (done < bytes.size()) {
    const ssize_t got =
        ::pread(descriptor_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

Done BinaryFile::read_whole_at(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  errno = 0;
  const std::size_t got = read_at(offset, bytes);
  if (got == bytes.size()) return {};
  if (errno != 0) return Refusal{std::strerror(errno), errno};
  // Bytes are counted from one here: with offset 95 and 5 bytes read, the first one missing is
  // byte 101.
  return Refusal{"the file ends before byte " + std::to_string(offset + got + 1)};
}

Done BinaryFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes, const FileSystemCalls& calls) {
  const std::uint64_t file_size = size();
  // Comparing with the room left avoids overflow in offset + size: in 100 bytes at offset 95, 5
  // fit and 6 are refused. A failed size() gives 0, which refuses any bytes.
  if (offset > file_size || bytes.size() > file_size - offset) return Refusal{"beyond the end of the file"};
  std::vector<std::uint8_t> previous(bytes.size());
  errno = 0;
  if (!read_whole_at(offset, previous)) {
    const int error_number = errno != 0 ? errno : EIO;
    return Refusal{std::strerror(error_number), error_number};
  }

  ssize_t put = 0;
  do {
    put = calls.write_at(descriptor_, bytes, offset);
  } while (put < 0 && errno == EINTR);
  if (put < 0) {
    const int error_number = errno;
    return Refusal{std::strerror(error_number), error_number};
  }
  const auto taken = static_cast<std::size_t>(put);
  if (taken == bytes.size()) return {};

  // The part taken lies within what was just written, so putting it back
  // needs no room the disk lacks.
  std::size_t restored = 0;
  // If 4 of 10 bytes were taken and the first call puts 3 back, the next one writes previous[3] at
  // offset + 3.
  while (restored < taken) {
    const ssize_t back =
        calls.write_at(descriptor_, std::span(previous).subspan(restored, taken - restored), offset + restored);
    if (back < 0 && errno == EINTR) continue;
    if (back <= 0) break;
    restored += static_cast<std::size_t>(back);
  }
  return Refusal{"short write, " + std::to_string(taken) + " of " + std::to_string(bytes.size()) + " bytes"};
}

Done BinaryFile::sync_data(const FileSystemCalls& calls) {
  int result = 0;
  do {
    result = calls.sync_data(descriptor_);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return {};
  const int error_number = errno;
  return Refusal{std::strerror(error_number), error_number};
}

Outcome<FileIdentity> BinaryFile::identity() const { return identity_of_descriptor(descriptor_); }

bool BinaryFile::same_file_as(const BinaryFile& other) const {
  struct stat mine {};
  struct stat theirs {};
  if (::fstat(descriptor_, &mine) != 0 || ::fstat(other.descriptor_, &theirs) != 0) return false;
  // Inode numbers are unique only within one device, so both must match.
  return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

// Asked of the system on each call; 0 means an empty file or a failed fstat.
std::uint64_t BinaryFile::size() const {
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}

}  // namespace platform
