// The journal's decoder and the start's decision whether to apply it, on
// any input. A decoded journal is exactly the bytes it came from; a journal
// is applied only when it is the file's own and every byte of every place,
// all inside the file's layout, holds its old or its new value; and the
// journal of a batch cut short at any byte is always applied.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/save_recovery.h"
#include "platform/intent_journal.h"
#include "platform/journal_check.h"
#include "property.h"

using fuzz::require;
using Bytes = std::vector<std::uint8_t>;

namespace {

enum class Shape { raw_bytes, batch_cut_short, tampered, kMaxValue = tampered };

// Safety: whatever a roll-back verdict is given for, it names only bytes of
// the layout that show the batch's work.
void require_sound(const platform::IntentJournal& journal, const platform::JournalTarget& target, const Bytes& head) {
  if (platform::judge_journal(journal, target, head) != platform::JournalVerdict::roll_back) return;
  require(journal.file_name == target.file_name && journal.inode == target.inode && journal.device == target.device &&
              journal.file_size == target.size,
          "only the file's own journal is applied");
  for (const platform::IntentJournal::Place& place : journal.places) {
    const std::uint64_t end = place.offset + place.old_bytes.size();
    require(end >= place.offset && end <= target.layout_end && end <= target.size && end <= head.size(),
            "an applied place lies inside the layout and the file");
    require(place.new_bytes.size() == place.old_bytes.size(), "old and new bytes are as long");
    for (std::size_t i = 0; i < place.old_bytes.size(); ++i) {
      const std::uint64_t at = place.offset + i;
      const std::uint8_t held = head[static_cast<std::size_t>(at)];
      const bool new_of_a_place = std::ranges::any_of(journal.places, [&](const platform::IntentJournal::Place& p) {
        return at >= p.offset && at < p.offset + p.new_bytes.size() && p.new_bytes[at - p.offset] == held;
      });
      require(held == place.old_bytes[i] || new_of_a_place, "an applied place holds its old bytes or a place's new");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const platform::JournalScope scope = data::saved_game_scope();
  Bytes head = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 4000));
  const platform::JournalTarget target{"GHSAVE1.SAV", 1, 2, head.size(), scope.layout_end(head)};
  const auto shape = input.ConsumeEnum<Shape>();

  if (shape == Shape::raw_bytes) {
    const Bytes bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    const std::optional<platform::IntentJournal> journal = platform::decode_journal(bytes);
    if (!journal) return 0;
    require(platform::encode_journal(*journal) == bytes, "a decoded journal encodes to its own bytes");
    require_sound(*journal, target, head);
    return 0;
  }

  // A batch into the head's file: places inside its layout, the new bytes
  // written up to a point at which it was cut short.
  platform::IntentJournal journal{"GHSAVE1.SAV", 1, 2, head.size(), {}};
  const std::uint64_t reach = std::min<std::uint64_t>(target.layout_end, head.size());
  const int places = input.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < places && reach > 0; ++i) {
    const auto offset = input.ConsumeIntegralInRange<std::uint64_t>(0, reach - 1);
    // Apart from one another, as every batch of the editor's places them.
    std::uint64_t limit = reach;
    bool inside_another = false;
    for (const platform::IntentJournal::Place& other : journal.places) {
      if (offset >= other.offset && offset < other.offset + other.old_bytes.size()) inside_another = true;
      if (other.offset > offset) limit = std::min(limit, other.offset);
    }
    if (inside_another) continue;
    const auto length = input.ConsumeIntegralInRange<std::size_t>(1, static_cast<std::size_t>(limit - offset));
    const auto at = head.begin() + static_cast<std::ptrdiff_t>(offset);
    Bytes new_bytes(length, input.ConsumeIntegral<std::uint8_t>());
    journal.places.push_back({offset, Bytes(at, at + static_cast<std::ptrdiff_t>(length)), new_bytes});
  }
  std::sort(journal.places.begin(), journal.places.end(),
            [](const auto& a, const auto& b) { return a.offset < b.offset; });
  const auto cut_at = input.ConsumeIntegral<std::size_t>();
  std::size_t written = 0;
  for (const platform::IntentJournal::Place& place : journal.places) {
    for (std::size_t i = 0; i < place.new_bytes.size() && written < cut_at; ++i, ++written) {
      head[static_cast<std::size_t>(place.offset) + i] = place.new_bytes[i];
    }
  }
  const std::optional<platform::IntentJournal> decoded = platform::decode_journal(platform::encode_journal(journal));
  require(decoded == journal, "a journal reads back as it was written");

  if (shape == Shape::batch_cut_short) {
    require(platform::judge_journal(journal, target, head) == platform::JournalVerdict::roll_back,
            "the journal of a batch cut short is applied");
    return 0;
  }
  // Any of its fields changed, any byte of the file changed.
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: journal.inode = input.ConsumeIntegral<std::uint64_t>(); break;
    case 1: journal.file_size = input.ConsumeIntegral<std::uint64_t>(); break;
    case 2:
      if (!journal.places.empty()) journal.places[0].offset = input.ConsumeIntegral<std::uint64_t>();
      break;
    case 3:
      if (!journal.places.empty()) journal.places.back().new_bytes[0] = input.ConsumeIntegral<std::uint8_t>();
      break;
    default:
      if (!head.empty())
        head[input.ConsumeIntegralInRange<std::size_t>(0, head.size() - 1)] = input.ConsumeIntegral<std::uint8_t>();
      break;
  }
  require_sound(journal, target, head);
  return 0;
}
