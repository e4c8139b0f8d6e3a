/*
 * Turns a journal, which holds the old and new bytes of places in one file, into a single
 * checksummed run of bytes and back, and makes and recognises the names such journals go by.
 * encode_journal and decode_journal walk the same sequence of fields, so a change to the order or
 * width on one side needs the same change on the other. Decoding checks the size and the checksum
 * first, then reads field by field, and yields either a complete journal or nothing.
 */
#include "platform/intent_journal.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kTag = "GHJRNL02";
constexpr std::string_view kJournalPrefix = ".";
constexpr std::string_view kJournalSuffix = ".journal";
constexpr std::string_view kUnfinishedSuffix = ".journal.new";
constexpr std::uint64_t kFileNameLimit = 255;

// FNV-1a: damage, not tampering, is what it is there to notice.
std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
  // The exclusive-or comes before the multiplication, as FNV-1a has it; the unsigned product wraps
  // modulo 2^64 by design.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

// Eight bytes, lowest first, whatever the machine's own byte order: 258 is written as 2, 1 and six
// zeros.
void put_number(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads from the front of what is left; every read refuses to run past it.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // A refused read leaves both `value` and the remaining bytes as they were.
  bool number(std::uint64_t& value) {
    if (bytes_.size() < 8) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(bytes_[static_cast<std::size_t>(i)]) << (8 * i);
    bytes_ = bytes_.subspan(8);
    return true;
  }
  // `taken` points into the bytes being read and copies nothing. The count is compared in 64 bits
  // before it is narrowed, so an absurd length is refused, not cut down.
  bool take(std::uint64_t count, std::span<const std::uint8_t>& taken) {
    if (bytes_.size() < count) return false;
    taken = bytes_.first(static_cast<std::size_t>(count));
    bytes_ = bytes_.subspan(static_cast<std::size_t>(count));
    return true;
  }
  bool at_end() const { return bytes_.empty(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::optional<std::string> between(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // With <=, something must stand between prefix and suffix, and the two cannot overlap:
  // ".a.journal" gives "a", while "..journal" gives nothing.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
    return std::nullopt;
  }
  return std::string(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

}  // namespace

std::vector<std::uint8_t> encode_journal(const IntentJournal& journal) {
  std::vector<std::uint8_t> out(kTag.begin(), kTag.end());
  put_number(out, journal.file_name.size());
  out.insert(out.end(), journal.file_name.begin(), journal.file_name.end());
  put_number(out, journal.device);
  put_number(out, journal.inode);
  put_number(out, journal.file_size);
  put_number(out, journal.places.size());
  for (const IntentJournal::Place& place : journal.places) {
    put_number(out, place.offset);
    // One length serves both runs of bytes, so old_bytes and new_bytes must be equally long; the
    // decoder splits them by this number alone.
    put_number(out, place.old_bytes.size());
    out.insert(out.end(), place.old_bytes.begin(), place.old_bytes.end());
    out.insert(out.end(), place.new_bytes.begin(), place.new_bytes.end());
  }
  // The checksum is computed before its own eight bytes are appended, so it covers everything from
  // the tag to the last place.
  put_number(out, checksum(out));
  return out;
}

std::optional<IntentJournal> decode_journal(std::span<const std::uint8_t> bytes) {
  // The lower bound, 8 bytes of tag and 8 of checksum, keeps first() and last() below within
  // range.
  if (bytes.size() > journal_size_limit || bytes.size() < kTag.size() + 8) return std::nullopt;
  const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 8);
  std::uint64_t stored_checksum = 0;
  Reader tail(bytes.last(8));
  if (!tail.number(stored_checksum) || stored_checksum != checksum(body)) return std::nullopt;

  Reader reader(body);
  std::span<const std::uint8_t> tag;
  if (!reader.take(kTag.size(), tag) || !std::equal(tag.begin(), tag.end(), kTag.begin())) return std::nullopt;
  IntentJournal journal;
  std::uint64_t name_length = 0;
  std::span<const std::uint8_t> name;
  if (!reader.number(name_length) || name_length == 0 || name_length > kFileNameLimit ||
      !reader.take(name_length, name)) {
    return std::nullopt;
  }
  journal.file_name.assign(name.begin(), name.end());
  std::uint64_t count = 0;
  if (!reader.number(journal.device) || !reader.number(journal.inode) || !reader.number(journal.file_size) ||
      !reader.number(count)) {
    return std::nullopt;
  }
  // The count is not checked by itself: each round uses up at least 16 bytes or returns, and
  // nothing is reserved from it, so an inflated count soon fails a read.
  for (std::uint64_t i = 0; i < count; ++i) {
    IntentJournal::Place place;
    std::uint64_t length = 0;
    std::span<const std::uint8_t> old_bytes;
    std::span<const std::uint8_t> new_bytes;
    if (!reader.number(place.offset) || !reader.number(length)) return std::nullopt;
    // Testing the offset first keeps the subtraction from wrapping, and offset + length, which
    // could overflow, is never formed. In a file of 100 bytes, offset 90 allows length 10 but not
    // 11.
    if (place.offset > journal.file_size || length > journal.file_size - place.offset) return std::nullopt;
    if (!reader.take(length, old_bytes) || !reader.take(length, new_bytes)) return std::nullopt;
    place.old_bytes.assign(old_bytes.begin(), old_bytes.end());
    place.new_bytes.assign(new_bytes.begin(), new_bytes.end());
    journal.places.push_back(std::move(place));
  }
  // Bytes left over after the last place mean that the count and the contents disagree, so the
  // whole journal is refused.
  if (!reader.at_end()) return std::nullopt;
  return journal;
}

namespace {

// Built by appending: GCC 12 at -O3 takes the sum of three strings for an
// overlapping copy (a false -Wrestrict).
std::string journal_file_name(std::string_view file_name, std::string_view suffix) {
  std::string name(kJournalPrefix);
  name += file_name;
  name += suffix;
  return name;
}

}  // namespace

std::string journal_name(std::string_view file_name) { return journal_file_name(file_name, kJournalSuffix); }

std::string unfinished_journal_name(std::string_view file_name) {
  return journal_file_name(file_name, kUnfinishedSuffix);
}

// An unfinished name is not taken for a finished one: ".a.journal.new" does not end in ".journal",
// so it gives nothing here and "a" in the function below.
std::optional<std::string> journaled_file_of(std::string_view name) {
  return between(name, kJournalPrefix, kJournalSuffix);
}

std::optional<std::string> unfinished_journaled_file_of(std::string_view name) {
  return between(name, kJournalPrefix, kUnfinishedSuffix);
}

}  // namespace platform
