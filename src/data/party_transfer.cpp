#include "data/party_transfer.h"

namespace data {

std::optional<PartyCopy> read_party_copy(platform::BinaryFile& source, const std::vector<int>& party_slots,
                                         bool with_fame_and_fortune) {
  PartyCopy copy;
  if (with_fame_and_fortune) {
    copy.fame_and_fortune = read_party_values(source);
    if (!copy.fame_and_fortune) return std::nullopt;
  }
  const std::optional<PartyBlock> block = read_party_block(source);
  if (!block) return std::nullopt;
  copy.party_block = *block;
  for (const int slot : party_slots) {
    const std::optional<RecordBytes> record = read_record(source, slot);
    if (!record) return std::nullopt;
    copy.records.push_back(*record);
  }
  return copy;
}

platform::BatchResult write_party_copy(platform::BinaryFile& destination, const PartyCopy& copy,
                                       const std::vector<int>& destination_slots) {
  if (copy.records.size() > destination_slots.size()) return {false, "too few party members", true};
  platform::WriteBatch batch;
  if (copy.fame_and_fortune) add_party_values(batch, *copy.fame_and_fortune);
  batch.add(save_layout::party_block, copy.party_block);
  for (std::size_t i = 0; i < copy.records.size(); ++i) {
    batch.add(save_layout::record_offset(destination_slots[i]), copy.records[i]);
  }
  return batch.write_into(destination);
}

}  // namespace data
