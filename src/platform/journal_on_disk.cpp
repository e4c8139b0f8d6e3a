/*
 * Keeps an undo journal on disk beside the file it protects. write() opens the directory, hands
 * the descriptor to a JournalOnDisk that closes it when destroyed, and fills the journal under its
 * unfinished name before renaming it. remove() later deletes it through that same descriptor. A
 * non-empty name_ marks a journal still to be removed.
 */
#include "platform/journal_on_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/paths.h"

namespace platform {
namespace {

Refusal because(int error_number) { return {std::strerror(error_number), error_number}; }

// Writes all of `bytes` at the start of `descriptor`; 0 or the errno.
int write_whole(int descriptor, std::span<const std::uint8_t> bytes, const FileSystemCalls& calls) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A short write goes on where it stopped: if 60 of 100 bytes are put, the next call writes the
    // last 40 at offset 60.
    const ssize_t put = calls.write_at(descriptor, bytes.subspan(done), done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // Zero bytes put sets no errno, and trying again could loop for ever.
    if (put == 0) return EIO;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

}  // namespace

Outcome<int> open_directory_of(const std::string& file_path) {
  const std::string directory = directory_of(file_path);
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return because(errno);
  return descriptor;
}

Outcome<JournalOnDisk> JournalOnDisk::write(const std::string& file_path, const IntentJournal& journal,
                                            const FileSystemCalls& calls) {
  Outcome<int> directory = open_directory_of(file_path);
  if (!directory) return directory.refusal();
  const std::string name = journal_name(journal.file_name);
  // Owns the directory from here on, whatever happens.
  JournalOnDisk made(directory.value(), name, calls);
  struct stat existing {};
  // A link of that name counts too, even a dangling one; the rename below would silently replace
  // it.
  if (::fstatat(made.directory_, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    made.name_.clear();
    return Refusal{name, journal_in_the_way};
  }

  const std::string unfinished = unfinished_journal_name(journal.file_name);
  const int descriptor = calls.create_at(made.directory_, unfinished.c_str());
  if (descriptor < 0) {
    made.name_.clear();
    // A leftover of that name, whatever it is, is named, not "File exists".
    if (errno == EEXIST) return Refusal{unfinished, journal_in_the_way};
    return because(errno);
  }
  int failure = write_whole(descriptor, encode_journal(journal), calls);
  // Synced before the rename, or a crash could leave the final name on a journal whose bytes never
  // reached the disk.
  if (failure == 0 && calls.sync_all(descriptor) != 0) failure = errno;
  ::close(descriptor);
  if (failure == 0 && calls.rename_at(made.directory_, unfinished.c_str(), name.c_str()) != 0) failure = errno;
  if (failure != 0) {
    calls.remove_at(made.directory_, unfinished.c_str());
    made.name_.clear();
    return because(failure);
  }
  if (calls.sync_all(made.directory_) != 0) {
    // Saved first, since the calls in remove() may change errno.
    failure = errno;
    made.remove();
    return because(failure);
  }
  return made;
}

// The -1 keeps the moved-from object's destructor from closing the descriptor now owned here.
JournalOnDisk::JournalOnDisk(JournalOnDisk&& other) noexcept
    : directory_(std::exchange(other.directory_, -1)), name_(std::move(other.name_)), calls_(other.calls_) {
  other.name_.clear();
}

JournalOnDisk::~JournalOnDisk() {
  if (directory_ >= 0) ::close(directory_);
}

int JournalOnDisk::remove() {
  if (name_.empty()) return 0;
  if (calls_->remove_at(directory_, name_.c_str()) != 0) return errno;
  // Cleared once the entry is gone, so that a later call does not try to delete it again, even if
  // the sync fails.
  name_.clear();
  if (calls_->sync_all(directory_) != 0) return errno;
  return 0;
}

}  // namespace platform
