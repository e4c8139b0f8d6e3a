/*
 * Moves a party from one saved game to another by way of memory: read_party_copy and
 * read_destination gather the bytes, party_copy_batch plans the writes, and expect_destination
 * adds to that batch what the destination must still hold. Nothing here writes to a file. Records
 * are matched by position, so the order of the slot lists decides who replaces whom.
 */
#include "data/party_transfer.h"

#include "platform/joined_text.h"

namespace data {

platform::Outcome<PartyCopy> read_party_copy(platform::BinaryFile& source, std::string_view file_name,
                                             const std::vector<int>& party_slots, bool with_fame_and_fortune) {
  const platform::Refusal unreadable{
      platform::joined_text({"The party could not be read whole from ", file_name, "; nothing was written."})};
  PartyCopy copy;
  if (with_fame_and_fortune) {
    const auto values = read_party_values(source, file_name);
    if (!values) return unreadable;
    copy.fame_and_fortune = values.value();
  }
  const auto block = read_party_block(source, file_name);
  if (!block) return unreadable;
  copy.party_block = block.value();
  // Records are stored in the order of party_slots, the order party_copy_batch later relies on.
  for (const int slot : party_slots) {
    const auto record = read_record(source, file_name, slot);
    if (!record) return unreadable;
    copy.records.push_back(record.value());
  }
  return copy;
}

platform::Outcome<DestinationAsRead> read_destination(platform::BinaryFile& destination, std::string_view file_name,
                                                      const std::vector<int>& destination_slots) {
  const platform::Refusal unreadable = not_read_whole(file_name, "; nothing was written.");
  DestinationAsRead as_read;
  if (!destination.read_whole_at(save_layout::save_header, as_read.header)) return unreadable;
  for (const int slot : destination_slots) {
    const auto record = read_record(destination, file_name, slot);
    if (!record) return unreadable;
    // The slot is kept beside its record because expect_destination needs it to know where the
    // bytes belong.
    as_read.records.emplace_back(slot, record.value());
  }
  return as_read;
}

void expect_destination(platform::WriteBatch& batch, const DestinationAsRead& as_read) {
  batch.expect(save_layout::save_header, as_read.header);
  for (const auto& [slot, record] : as_read.records) expect_record(batch, slot, record);
}

platform::Outcome<platform::WriteBatch> party_copy_batch(const PartyCopy& copy,
                                                         const std::vector<int>& destination_slots) {
  // Ensures destination_slots[i] exists for each record in the loop below. Four records for three
  // slots are refused; three records for five slots are accepted, and the last two slots get no
  // record.
  if (copy.records.size() > destination_slots.size()) return platform::Refusal{"too few party members"};
  platform::WriteBatch batch;
  // Without fame and fortune the batch holds no party values, so the destination keeps its own.
  if (copy.fame_and_fortune) add_party_values(batch, *copy.fame_and_fortune);
  add_party_block(batch, copy.party_block);
  for (std::size_t i = 0; i < copy.records.size(); ++i) add_record(batch, destination_slots[i], copy.records[i]);
  return batch;
}

}  // namespace data
