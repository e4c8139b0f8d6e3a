#include "platform/durable_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/paths.h"

namespace platform {
namespace {

// The refusal of the call that just failed, in the system's words.
Refusal last_error() {
  const int error_number = errno;
  return {std::strerror(error_number), error_number};
}

class DirectoryStream {
 public:
  explicit DirectoryStream(const std::string& path) : stream_(::opendir(path.c_str())) {}
  DirectoryStream(const DirectoryStream&) = delete;
  DirectoryStream& operator=(const DirectoryStream&) = delete;
  ~DirectoryStream() {
    if (stream_ != nullptr) ::closedir(stream_);
  }
  DIR* get() const { return stream_; }

 private:
  DIR* stream_;
};

// A name that a copy to the file `destination_name` (in the same
// directory) gives its temporary: the name, a dot and six letters or digits.
bool is_temporary_name_of(std::string_view name, std::string_view destination_name) {
  constexpr std::size_t kRandomLetters = 6;
  if (name.size() != destination_name.size() + 1 + kRandomLetters || !name.starts_with(destination_name) ||
      name[destination_name.size()] != '.') {
    return false;
  }
  // mkostemp's letters, whatever the locale says a letter is.
  return std::ranges::all_of(name.substr(destination_name.size() + 1), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Only regular files: mkostemp makes nothing else, so a directory or a
// link of such a name is somebody else's. A file that cannot be removed is
// left; the copy does not depend on it.
void remove_leftover_temporaries(const std::string& directory, const std::string& destination_name) {
  const DirectoryStream stream(directory);
  if (stream.get() == nullptr) return;
  const int directory_descriptor = ::dirfd(stream.get());
  while (const dirent* entry = ::readdir(stream.get())) {
    if (!is_temporary_name_of(entry->d_name, destination_name)) continue;
    struct stat status {};
    if (::fstatat(directory_descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
      ::unlinkat(directory_descriptor, entry->d_name, 0);
    }
  }
}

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
// would stay in the process's memory for the rest of the run. `end` comes
// back earlier when the source was cut meanwhile.
Done copy_range(int from, int to, off_t begin, off_t& end) {
  std::array<std::uint8_t, 4096> chunk;
  for (off_t at = begin; at < end;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(end - at, static_cast<off_t>(chunk.size())));
    const ssize_t got = ::pread(from, chunk.data(), wanted, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) {
      end = at;
      return {};
    }
    if (::lseek(to, at, SEEK_SET) < 0) return last_error();
    if (!write_all(to, chunk.data(), static_cast<std::size_t>(got))) return last_error();
    at += got;
  }
  return {};
}

// The parts that hold data, found with SEEK_DATA and SEEK_HOLE; the holes
// between them are left unwritten, and the length set at the end makes the
// last one. A file system that cannot tell holes has all its file as data.
Done copy_keeping_holes(int from, int to, off_t length) {
  for (off_t at = 0; at < length;) {
    const off_t data = ::lseek(from, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // nothing but hole up to the end
    if (data < 0 && errno != EINVAL) return last_error();
    off_t hole = data < 0 ? length : ::lseek(from, data, SEEK_HOLE);
    if (hole < 0) return last_error();
    hole = std::min(hole, length);
    const off_t wanted = hole;
    if (Done copied = copy_range(from, to, data < 0 ? at : data, hole); !copied) return copied;
    if (hole < wanted) length = hole;
    at = hole;
  }
  if (::ftruncate(to, length) != 0) return last_error();
  return {};
}

}  // namespace

Outcome<DurableCopy> DurableCopy::make(const std::string& source, const std::string& destination) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused below.
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.valid()) return last_error();
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) return last_error();
  if (!S_ISREG(status.st_mode)) return Refusal{std::strerror(EINVAL), EINVAL};
  ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

  const std::string directory_path = directory_of(destination);
  Descriptor directory(::open(directory_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) return last_error();
  remove_leftover_temporaries(directory_path, file_name_of(destination));
  std::string pattern = destination + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int out = ::mkostemp(name.data(), O_CLOEXEC);
  if (out < 0) return last_error();
  // Owns both descriptors and the temporary from here on.
  DurableCopy copy(directory.release(), out, file_name_of(name.data()), file_name_of(destination));

  if (Done copied = copy_keeping_holes(in.get(), copy.file_, status.st_size); !copied) return copied.refusal();
  // The backup is read like the saved game it stands for.
  if (::fchmod(copy.file_, status.st_mode & 07777) != 0) return last_error();
  if (::fsync(copy.file_) != 0) return last_error();
  return copy;
}

DurableCopy::DurableCopy(DurableCopy&& other) noexcept
    : directory_(std::exchange(other.directory_, -1)),
      file_(std::exchange(other.file_, -1)),
      temporary_(std::exchange(other.temporary_, {})),
      destination_(std::move(other.destination_)) {}

DurableCopy::~DurableCopy() {
  if (!temporary_.empty() && directory_ >= 0) ::unlinkat(directory_, temporary_.c_str(), 0);
  if (file_ >= 0) ::close(file_);
  if (directory_ >= 0) ::close(directory_);
}

Done DurableCopy::put_in_place(const FileSystemCalls& calls) {
  if (calls.rename_at(directory_, temporary_.c_str(), destination_.c_str()) != 0) return last_error();
  temporary_.clear();
  struct stat written {};
  struct stat placed {};
  if (::fstat(file_, &written) != 0) return last_error();
  if (::fstatat(directory_, destination_.c_str(), &placed, AT_SYMLINK_NOFOLLOW) != 0 ||
      placed.st_dev != written.st_dev || placed.st_ino != written.st_ino) {
    // Whatever took the temporary's name is not the copy; it is left for
    // the user to look at, and the next backup refuses to move it.
    return Refusal{"it was replaced while it was made", replaced_while_made};
  }
  if (calls.sync_all(directory_) != 0) return last_error();
  return {};
}

bool same_bytes(const std::string& source, const std::string& copy) {
  const Descriptor a(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const Descriptor b(::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  struct stat first {};
  struct stat second {};
  if (!a.valid() || !b.valid() || ::fstat(a.get(), &first) != 0 || ::fstat(b.get(), &second) != 0 ||
      !S_ISREG(first.st_mode) || !S_ISREG(second.st_mode) || first.st_size != second.st_size) {
    return false;
  }
  std::array<std::uint8_t, 4096> left;
  std::array<std::uint8_t, 4096> right;
  for (off_t at = 0; at < first.st_size;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(first.st_size - at, static_cast<off_t>(left.size())));
    if (::pread(a.get(), left.data(), wanted, at) != static_cast<ssize_t>(wanted) ||
        ::pread(b.get(), right.data(), wanted, at) != static_cast<ssize_t>(wanted) ||
        !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(wanted), right.begin())) {
      return false;
    }
    at += static_cast<off_t>(wanted);
  }
  return true;
}

}  // namespace platform
