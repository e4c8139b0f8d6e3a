#include "platform/write_batch.h"

#include <cerrno>
#include <cstring>

#include "platform/journal_on_disk.h"
#include "platform/paths.h"

namespace platform {
namespace {

BatchResult failed(std::string failure, bool file_as_it_was = true) {
  return {false, std::move(failure), file_as_it_was, Staleness::none};
}

BatchResult stale(Staleness staleness) { return {false, {}, true, staleness}; }

}  // namespace

void WriteBatch::add(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  places_.push_back({offset, {bytes.begin(), bytes.end()}});
}

void WriteBatch::expect(std::uint64_t offset, std::span<const std::uint8_t> as_read) {
  expected_.push_back({offset, {as_read.begin(), as_read.end()}});
}

BatchResult WriteBatch::check(BinaryFile& file, const std::string& path) const {
  const Outcome<FileIdentity> named = identity_of_path(path);
  if (!named) {
    const int error_number = named.refusal().error_number;
    if (error_number == ENOENT || error_number == ENOTDIR) return stale(Staleness::gone);
    return failed(std::strerror(error_number));
  }
  const Outcome<FileIdentity> open = file.identity();
  if (!open) return failed(open.refusal().message);
  if (named.value() != open.value()) return stale(Staleness::changed);
  for (const Place& place : expected_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    if (!file.read_whole_at(place.offset, held)) return stale(Staleness::changed);
    if (held != place.bytes) return stale(Staleness::changed);
  }
  return {true, {}, true, Staleness::none};
}

BatchResult WriteBatch::write_into(BinaryFile& file) const {
  std::vector<std::vector<std::uint8_t>> before;
  for (const Place& place : places_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    if (!file.read_whole_at(place.offset, held)) return failed("beyond the end of the file");
    before.push_back(std::move(held));
  }
  for (std::size_t i = 0; i < places_.size(); ++i) {
    WriteResult result = file.write_at(places_[i].offset, places_[i].bytes);
    if (result) continue;
    bool put_back = true;
    for (std::size_t j = i; j-- > 0;) put_back = file.write_at(places_[j].offset, before[j]).written && put_back;
    return failed(std::move(result.failure), put_back);
  }
  return {true, {}, true, Staleness::none};
}

BatchResult WriteBatch::write_safely(BinaryFile& file, const std::string& path, const FileSystemCalls& calls) const {
  if (BatchResult checked = check(file, path); !checked) return checked;

  IntentJournal journal;
  journal.file_name = file_name_of(path);
  journal.inode = static_cast<std::uint64_t>(file.identity().value().inode);
  journal.file_size = file.size();
  for (const Place& place : places_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    if (!file.read_whole_at(place.offset, held)) return failed("beyond the end of the file");
    journal.places.push_back({place.offset, std::move(held)});
  }
  Outcome<JournalOnDisk> on_disk = JournalOnDisk::write(path, journal, calls);
  if (!on_disk) return failed(on_disk.refusal().message);

  // Puts back the first `count` places, latest first, and flushes them.
  const auto put_back = [&](std::size_t count) {
    bool whole = true;
    for (std::size_t j = count; j-- > 0;) {
      whole = file.write_at(journal.places[j].offset, journal.places[j].old_bytes, calls).written && whole;
    }
    return whole && file.sync_data(calls) == 0;
  };
  const auto given_up = [&](std::size_t count, std::string failure) {
    const bool as_it_was = put_back(count);
    // Kept when the file is not back as it was, for the next start to undo.
    if (as_it_was) on_disk.value().remove();
    return failed(std::move(failure), as_it_was);
  };

  for (std::size_t i = 0; i < places_.size(); ++i) {
    WriteResult result = file.write_at(places_[i].offset, places_[i].bytes, calls);
    if (!result) return given_up(i, std::move(result.failure));
  }
  if (const int error_number = file.sync_data(calls); error_number != 0) {
    return given_up(places_.size(), std::strerror(error_number));
  }
  if (const int error_number = on_disk.value().remove(); error_number != 0) {
    return given_up(places_.size(), std::string("its journal could not be removed: ") + std::strerror(error_number));
  }
  return {true, {}, true, Staleness::none};
}

}  // namespace platform
