#include "platform/durable_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/paths.h"

namespace platform {
namespace {

// The refusal of the call that just failed, in the system's words.
Refusal last_error() {
  const int error_number = errno;
  return {std::strerror(error_number), error_number};
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }
  bool valid() const { return descriptor_ >= 0; }
  // Closes now, so that an error of the close is seen.
  bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryName {
 public:
  explicit TemporaryName(std::string path) : path_(std::move(path)) {}
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;
  ~TemporaryName() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }
  void kept() { path_.clear(); }

 private:
  std::string path_;
};

bool write_all(int descriptor, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t put = ::write(descriptor, bytes, count);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    // A write that takes nothing and says nothing is a full disk.
    if (put == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += put;
    count -= static_cast<std::size_t>(put);
  }
  return true;
}

// A page at a time: a saved game is a few of them, and a larger buffer
// would stay in the process's memory for the rest of the run.
Done copy_bytes(int from, int to) {
  std::array<std::uint8_t, 4096> chunk;
  for (;;) {
    const ssize_t got = ::read(from, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) return {};
    if (!write_all(to, chunk.data(), static_cast<std::size_t>(got))) return last_error();
  }
}

}  // namespace

Done copy_file_durably(const std::string& source, const std::string& destination) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.valid()) return last_error();
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) return last_error();
  if (!S_ISREG(status.st_mode)) return Refusal{std::strerror(EINVAL), EINVAL};
  ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

  std::string pattern = destination + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Descriptor out(::mkostemp(name.data(), O_CLOEXEC));
  if (!out.valid()) return last_error();
  TemporaryName temporary(name.data());

  if (Done copied = copy_bytes(in.get(), out.get()); !copied) return copied;
  // The backup is read like the saved game it stands for.
  if (::fchmod(out.get(), status.st_mode & 07777) != 0) return last_error();
  if (::fsync(out.get()) != 0) return last_error();
  if (!out.close()) return last_error();
  if (::rename(temporary.path().c_str(), destination.c_str()) != 0) return last_error();
  temporary.kept();

  Descriptor directory(::open(directory_of(destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) return last_error();
  if (::fsync(directory.get()) != 0) return last_error();
  return {};
}

}  // namespace platform
