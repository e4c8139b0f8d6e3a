/*
 * Gathers what a party transfer copies and plans it as one batch, without writing anything itself.
 * read_party_copy reads the source and read_destination records the destination's present bytes.
 * party_copy_batch then plans the writes, and expect_destination adds those recorded bytes as
 * conditions. The caller has to make that last call, since party_copy_batch does not.
 */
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
  // Records are stored in the order of party_slots, and that order later decides which destination
  // member each one replaces.
  for (const int slot : party_slots) {
    const std::optional<RecordBytes> record = read_record(source, slot);
    if (!record) return std::nullopt;
    copy.records.push_back(*record);
  }
  return copy;
}

std::optional<DestinationAsRead> read_destination(platform::BinaryFile& destination,
                                                  const std::vector<int>& destination_slots) {
  DestinationAsRead as_read;
  if (!destination.read_whole_at(save_layout::save_header, as_read.header)) return std::nullopt;
  for (const int slot : destination_slots) {
    const std::optional<RecordBytes> record = read_record(destination, slot);
    if (!record) return std::nullopt;
    // The slot is kept beside its record because expect_destination gets no slot list of its own.
    as_read.records.emplace_back(slot, *record);
  }
  return as_read;
}

void expect_destination(platform::WriteBatch& batch, const DestinationAsRead& as_read) {
  batch.expect(save_layout::save_header, as_read.header);
  for (const auto& [slot, record] : as_read.records) expect_record(batch, slot, record);
}

platform::Outcome<platform::WriteBatch> party_copy_batch(const PartyCopy& copy,
                                                         const std::vector<int>& destination_slots) {
  // This check keeps destination_slots[i] within bounds in the loop below. Spare slots are
  // allowed: three records and five slots leave the last two members' records unwritten.
  if (copy.records.size() > destination_slots.size()) return platform::Refusal{"too few party members"};
  platform::WriteBatch batch;
  if (copy.fame_and_fortune) add_party_values(batch, *copy.fame_and_fortune);
  add_party_block(batch, copy.party_block);
  for (std::size_t i = 0; i < copy.records.size(); ++i) add_record(batch, destination_slots[i], copy.records[i]);
  return batch;
}

}  // namespace data
