#include "platform/journal_check.h"

#include <algorithm>
#include <cstddef>

namespace platform {

JournalVerdict judge_journal(const IntentJournal& journal, const JournalTarget& target,
                             std::span<const std::uint8_t> head) {
  if (journal.file_name != target.file_name || journal.device != target.device || journal.inode != target.inode ||
      journal.file_size != target.size) {
    return JournalVerdict::other_file;
  }
  const std::uint64_t reach = std::min({target.layout_end, target.size, std::uint64_t{head.size()}});
  for (const IntentJournal::Place& place : journal.places) {
    const std::uint64_t length = place.old_bytes.size();
    if (place.new_bytes.size() != length || place.offset > reach || length > reach - place.offset) {
      return JournalVerdict::outside_layout;
    }
  }
  // Byte by byte: a write cut short half-way leaves the start of its new
  // bytes before the rest of the old ones, and where places overlap, the
  // later one's bytes stand over the earlier one's.
  for (const IntentJournal::Place& place : journal.places) {
    for (std::size_t i = 0; i < place.old_bytes.size(); ++i) {
      const std::uint64_t at = place.offset + i;
      const std::uint8_t held = head[static_cast<std::size_t>(at)];
      if (held == place.old_bytes[i] || held == place.new_bytes[i]) continue;
      const bool written_by_another = std::ranges::any_of(journal.places, [&](const IntentJournal::Place& other) {
        return at >= other.offset && at - other.offset < other.new_bytes.size() &&
               other.new_bytes[static_cast<std::size_t>(at - other.offset)] == held;
      });
      if (!written_by_another) return JournalVerdict::not_cut_short;
    }
  }
  return JournalVerdict::roll_back;
}

}  // namespace platform
