/*
 * Collects copies of the bytes to write and the bytes expected, then carries the batch out in
 * write_into: check, journal, write each place, flush, remove the journal. The journal holds the
 * old bytes of each place before the first write, and a failure after that puts them back from it.
 * check and apply_to leave the file as it is.
 */
#include "platform/write_batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/journal_on_disk.h"
#include "platform/paths.h"

namespace platform {
namespace {

Refusal because(int error_number) { return {std::strerror(error_number), error_number}; }

}  // namespace

void WriteBatch::add(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  places_.push_back({offset, {bytes.begin(), bytes.end()}});
}

void WriteBatch::expect(std::uint64_t offset, std::span<const std::uint8_t> as_read) {
  expected_.push_back({offset, {as_read.begin(), as_read.end()}});
}

Done WriteBatch::check(BinaryFile& file, const std::string& path) const {
  const Outcome<FileIdentity> named = identity_of_path(path);
  if (!named) {
    const int error_number = named.refusal().error_number;
    // Only a missing name, or a path part that is no directory, counts as gone; another failure
    // keeps the system's own text.
    if (error_number == ENOENT || error_number == ENOTDIR) return Refusal{{}, gone_since_read};
    return because(error_number);
  }
  const Outcome<FileIdentity> open = file.identity();
  if (!open) return open.refusal();
  if (named.value() != open.value()) return Refusal{{}, changed_since_read};
  for (const Place& place : expected_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    // A place that can no longer be read whole, as in a file cut short, counts as changed too.
    if (!file.read_whole_at(place.offset, held) || held != place.bytes) return Refusal{{}, changed_since_read};
  }
  // An earlier batch's journal, not yet applied: the file may be half
  // written, and nothing (its backup neither) may be made from it; or a
  // leftover where this batch's journal is to be made.
  for (const std::string& journal : {journal_name(file_name_of(path)), unfinished_journal_name(file_name_of(path))}) {
    // Not followed if it is a link, so that even a dangling link under a journal's name is in the
    // way.
    struct stat status {};
    if (::lstat((directory_of(path) + journal).c_str(), &status) == 0) return Refusal{journal, journal_in_the_way};
  }
  return {};
}

void WriteBatch::apply_to(std::vector<std::uint8_t>& bytes) const {
  for (const Place& place : places_) {
    // Subtracting instead of adding keeps a huge offset from wrapping round. With 10 bytes, an
    // offset of 8 and 3 new bytes, 3 is more than the 2 left, so the place is skipped.
    if (place.offset > bytes.size() || place.bytes.size() > bytes.size() - place.offset) continue;
    std::memcpy(bytes.data() + place.offset, place.bytes.data(), place.bytes.size());
  }
}

Done WriteBatch::write_into(BinaryFile& file, const std::string& path, const FileSystemCalls& calls) const {
  if (Done checked = check(file, path); !checked) return checked;

  IntentJournal journal;
  journal.file_name = file_name_of(path);
  const FileIdentity identity = file.identity().value();
  journal.device = static_cast<std::uint64_t>(identity.device);
  journal.inode = static_cast<std::uint64_t>(identity.inode);
  journal.file_size = file.size();
  for (const Place& place : places_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    // All the old bytes are read before anything is written, so a place past the end refuses the
    // batch while the file is untouched.
    if (!file.read_whole_at(place.offset, held)) return Refusal{"beyond the end of the file"};
    journal.places.push_back({place.offset, std::move(held), place.bytes});
  }
  Outcome<JournalOnDisk> on_disk = JournalOnDisk::write(path, journal, calls);
  if (!on_disk) return on_disk.refusal();

  // Puts back the first `count` places, latest first, and flushes them;
  // the journal goes only once the file is as it was.
  const auto given_up = [&](std::size_t count, Refusal why) -> Done {
    bool as_it_was = true;
    for (std::size_t j = count; j-- > 0;) {
      // The write stands before the && so that one failed restore does not keep the others from
      // being tried.
      as_it_was = file.write_at(journal.places[j].offset, journal.places[j].old_bytes, calls).done() && as_it_was;
    }
    // Stops at the first failure: without a full restore and a flush the journal is not removed,
    // and the refusal says left_in_part.
    as_it_was = as_it_was && file.sync_data(calls).done() && on_disk.value().remove() == 0;
    why.left_in_part = !as_it_was;
    return why;
  };

  for (std::size_t i = 0; i < places_.size(); ++i) {
    Done written = file.write_at(places_[i].offset, places_[i].bytes, calls);
    if (!written) return given_up(i, written.refusal());
  }
  if (Done flushed = file.sync_data(calls); !flushed) return given_up(places_.size(), flushed.refusal());
  // The new bytes are already flushed here, yet a journal that cannot be removed undoes the batch:
  // given_up restores every place and tries the removal once more.
  if (const int error_number = on_disk.value().remove(); error_number != 0) {
    return given_up(places_.size(), because(error_number));
  }
  return {};
}

}  // namespace platform
