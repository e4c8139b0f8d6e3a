#include "platform/journal_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/binary_file.h"
#include "platform/descriptor.h"
#include "platform/file_lock.h"
#include "platform/intent_journal.h"
#include "platform/journal_check.h"
#include "platform/open_error.h"
#include "platform/paths.h"

namespace platform {
namespace {

using Kind = JournalFound::Kind;

std::optional<Kind> untrusted(const struct stat& status) {
  // Only a journal this user could have written: anybody who may write into
  // a shared folder could otherwise have bytes of this user's put anywhere.
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return Kind::not_own;
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Kind::open_to_others;
  return std::nullopt;
}

// The bytes of the open journal, and a byte more than any journal may hold
// when it is longer.
std::vector<std::uint8_t> read_journal_bytes(int descriptor) {
  std::vector<std::uint8_t> bytes(journal_size_limit + 1);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

// Removes `name` from the open `directory` and syncs it: 0 or the errno.
int remove_durably(int directory, const std::string& name, const FileSystemCalls& calls) {
  if (calls.remove_at(directory, name.c_str()) != 0) return errno;
  if (calls.sync_all(directory) != 0) return errno;
  return 0;
}

class Recovery {
 public:
  Recovery(const std::string& directory, int descriptor, const JournalScope& scope, const FileSystemCalls& calls)
      : directory_(directory), descriptor_(descriptor), scope_(scope), calls_(calls) {}

  // What came of the journal `name` of the file `file_name`; nothing when it
  // is not this start's to report.
  std::optional<JournalFound> apply(const std::string& name, const std::string& file_name) const {
    const auto found = [&](Kind kind, std::string failure = {}) {
      return JournalFound{kind, name, file_name, std::move(failure)};
    };
    Descriptor journal_file(::openat(descriptor_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!journal_file.valid()) {
      // Gone since the directory was read: another copy's batch has ended.
      if (errno == ENOENT) return std::nullopt;
      if (errno == ELOOP) return found(Kind::not_own);
      return found(Kind::unreadable, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(journal_file.get(), &status) != 0) return found(Kind::unreadable, std::strerror(errno));
    if (const std::optional<Kind> refused = untrusted(status)) return found(*refused);
    const std::optional<IntentJournal> journal = decode_journal(read_journal_bytes(journal_file.get()));
    if (!journal) return found(Kind::damaged);
    if (journal->file_name != file_name) return found(Kind::foreign);
    if (!scope_.lists(file_name)) return found(Kind::not_a_game);

    Outcome<BinaryFile> opened = BinaryFile::open_at(descriptor_, file_name, FileMode::read_write);
    if (!opened) {
      const int error_number = opened.refusal().error_number;
      if (error_number == ENOENT) return found(Kind::foreign);
      // A link, or something else than a file, where the game should be.
      if (error_number == ELOOP || error_number == EISDIR || error_number == not_a_regular_file) {
        return found(Kind::not_a_game);
      }
      return found(Kind::failed, std::strerror(error_number));
    }
    BinaryFile& file = opened.value();
    const Outcome<FileLock> lock = FileLock::take(joined_path(directory_, file_name));
    if (!lock) {
      // Another copy holds the file: the journal is its batch in progress.
      if (lock.refusal().error_number == held_elsewhere) return std::nullopt;
      return found(Kind::failed, std::strerror(lock.refusal().error_number));
    }
    const Outcome<FileIdentity> identity = file.identity();
    if (!identity || identity.value() != lock.value().identity()) return found(Kind::foreign);
    // Read before the lock was ours: another copy may have ended that batch
    // meanwhile, its journal removed and its bytes whole, not to be undone.
    struct stat still {};
    if (::fstatat(descriptor_, name.c_str(), &still, AT_SYMLINK_NOFOLLOW) != 0 || still.st_dev != status.st_dev ||
        still.st_ino != status.st_ino) {
      return std::nullopt;
    }

    std::vector<std::uint8_t> head(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), scope_.head_size)));
    head.resize(file.read_at(0, head));
    const JournalTarget target{file_name, static_cast<std::uint64_t>(identity.value().device),
                               static_cast<std::uint64_t>(identity.value().inode), file.size(),
                               scope_.layout_end(head)};
    switch (judge_journal(*journal, target, head)) {
      case JournalVerdict::other_file: return found(Kind::foreign);
      case JournalVerdict::outside_layout: return found(Kind::outside_layout);
      case JournalVerdict::not_cut_short: return found(Kind::not_cut_short);
      case JournalVerdict::roll_back: break;
    }
    // Latest first, as the batch would have put them back itself.
    for (std::size_t i = journal->places.size(); i-- > 0;) {
      const IntentJournal::Place& place = journal->places[i];
      if (const Done put = file.write_at(place.offset, place.old_bytes, calls_); !put) {
        return found(Kind::failed, put.refusal().message);
      }
    }
    if (const Done flushed = file.sync_data(calls_); !flushed) return found(Kind::failed, flushed.refusal().message);
    if (const int error_number = remove_durably(descriptor_, name, calls_); error_number != 0) {
      return found(Kind::failed, std::strerror(error_number));
    }
    return found(Kind::rolled_back);
  }

  // An unfinished journal was never renamed into place: its batch stopped
  // before the first write. Left alone while another copy may still be
  // writing it, and when it is not a file this user made.
  void remove_unfinished(const std::string& name, const std::string& file_name) const {
    const Outcome<FileLock> lock = FileLock::take(joined_path(directory_, file_name));
    if (!lock && lock.refusal().error_number == held_elsewhere) return;
    struct stat status {};
    if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || untrusted(status)) return;
    remove_durably(descriptor_, name, calls_);
  }

 private:
  const std::string& directory_;
  int descriptor_;
  const JournalScope& scope_;
  const FileSystemCalls& calls_;
};

}  // namespace

bool may_be_journal_name(std::string_view name) {
  return name.starts_with('.') && (name.ends_with(".journal") || name.ends_with(".journal.new"));
}

std::vector<JournalFound> recover_journals(const std::string& directory, const std::vector<std::string>& names,
                                           const JournalScope& scope, const FileSystemCalls& calls) {
  std::vector<JournalFound> found;
  if (names.empty()) return found;
  const Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return found;
  const Recovery recovery(directory, folder.get(), scope, calls);
  for (const std::string& name : names) {
    if (const std::optional<std::string> file_name = unfinished_journaled_file_of(name)) {
      recovery.remove_unfinished(name, *file_name);
    } else if (const std::optional<std::string> journaled = journaled_file_of(name)) {
      if (std::optional<JournalFound> result = recovery.apply(name, *journaled)) found.push_back(std::move(*result));
    }
  }
  return found;
}

}  // namespace platform
