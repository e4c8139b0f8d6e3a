#include "platform/journal_recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/binary_file.h"
#include "platform/file_lock.h"
#include "platform/intent_journal.h"
#include "platform/journal_on_disk.h"

namespace platform {
namespace {

using Kind = JournalFound::Kind;

// `name` (an entry read from `directory`, so never a path) in `directory`.
std::string inside(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  std::string path = directory;
  if (path.back() != '/') path += '/';
  return path += name;
}

// The bytes of the journal at `path`, not through a link, and a byte more
// than any journal may hold when it is longer; refused with the errno of an
// open that failed.
Outcome<std::vector<std::uint8_t>> read_journal_bytes(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return Refusal{std::strerror(errno), errno};
  std::vector<std::uint8_t> bytes(journal_size_limit + 1);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(descriptor);
  bytes.resize(done);
  return bytes;
}

// Removes `name` from `directory` and syncs it: 0 or the errno.
int remove_durably(const std::string& directory, const std::string& name, const FileSystemCalls& calls) {
  Outcome<int> opened = open_directory_of(inside(directory, name));
  if (!opened) return opened.refusal().error_number;
  int failure = calls.remove_at(opened.value(), name.c_str()) == 0 ? 0 : errno;
  if (failure == 0 && calls.sync_all(opened.value()) != 0) failure = errno;
  ::close(opened.value());
  return failure;
}

JournalFound apply(const std::string& directory, const std::string& name, const std::string& file_name,
                   const FileSystemCalls& calls, bool& unreported) {
  JournalFound found{Kind::damaged, name, file_name, {}};
  const Outcome<std::vector<std::uint8_t>> bytes = read_journal_bytes(inside(directory, name));
  // Gone since the directory was read: another copy's batch has ended.
  unreported = !bytes && bytes.refusal().error_number == ENOENT;
  const std::optional<IntentJournal> journal = bytes ? decode_journal(bytes.value()) : std::nullopt;
  if (!journal) return found;
  found.kind = Kind::foreign;
  if (journal->file_name != file_name) return found;

  const std::string file_path = inside(directory, file_name);
  const Outcome<FileLock> lock = FileLock::take(file_path);
  if (!lock) {
    // Another copy holds the file: the journal is its batch in progress.
    unreported = lock.refusal().error_number == held_elsewhere;
    if (lock.refusal().error_number == ENOENT) return found;
    return {Kind::failed, name, file_name, std::strerror(lock.refusal().error_number)};
  }
  Outcome<BinaryFile> opened = BinaryFile::open(file_path, FileMode::read_write);
  if (!opened) return {Kind::failed, name, file_name, std::strerror(opened.refusal().error_number)};
  BinaryFile& file = opened.value();
  const Outcome<FileIdentity> identity = file.identity();
  if (!identity || identity.value() != lock.value().identity()) return found;
  if (static_cast<std::uint64_t>(identity.value().inode) != journal->inode || file.size() != journal->file_size) {
    return found;
  }

  for (const IntentJournal::Place& place : journal->places) {
    const Done put = file.write_at(place.offset, place.old_bytes, calls);
    if (!put) return {Kind::failed, name, file_name, put.refusal().message};
  }
  if (const Done flushed = file.sync_data(calls); !flushed) {
    return {Kind::failed, name, file_name, flushed.refusal().message};
  }
  if (const int error_number = remove_durably(directory, name, calls); error_number != 0) {
    return {Kind::failed, name, file_name, std::strerror(error_number)};
  }
  return {Kind::rolled_back, name, file_name, {}};
}

}  // namespace

bool may_be_journal_name(std::string_view name) {
  return name.starts_with('.') && (name.ends_with(".journal") || name.ends_with(".journal.new"));
}

std::vector<JournalFound> recover_journals(const std::string& directory, const std::vector<std::string>& names,
                                           const FileSystemCalls& calls) {
  std::vector<JournalFound> found;
  for (const std::string& name : names) {
    if (const std::optional<std::string> file_name = unfinished_journaled_file_of(name)) {
      // Never renamed into place: the batch stopped before its first write.
      // Left alone while another copy may still be writing it.
      const Outcome<FileLock> lock = FileLock::take(inside(directory, *file_name));
      if (!lock && lock.refusal().error_number == held_elsewhere) continue;
      remove_durably(directory, name, calls);
      continue;
    }
    const std::optional<std::string> file_name = journaled_file_of(name);
    if (!file_name) continue;
    bool unreported = false;
    JournalFound result = apply(directory, name, *file_name, calls, unreported);
    if (!unreported) found.push_back(std::move(result));
  }
  return found;
}

}  // namespace platform
