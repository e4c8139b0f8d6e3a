#include "platform/write_batch.h"

#include <utility>

namespace platform {

void WriteBatch::add(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  places_.push_back({offset, {bytes.begin(), bytes.end()}});
}

Done WriteBatch::write_into(BinaryFile& file) const {
  std::vector<std::vector<std::uint8_t>> before;
  for (const Place& place : places_) {
    std::vector<std::uint8_t> held(place.bytes.size());
    if (!file.read_whole_at(place.offset, held)) return Refusal{"beyond the end of the file"};
    before.push_back(std::move(held));
  }
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Done written = file.write_at(places_[i].offset, places_[i].bytes);
    if (written) continue;
    bool put_back = true;
    for (std::size_t j = i; j-- > 0;) put_back = file.write_at(places_[j].offset, before[j]).done() && put_back;
    Refusal refusal = written.refusal();
    refusal.left_in_part = !put_back;
    return refusal;
  }
  return {};
}

}  // namespace platform
