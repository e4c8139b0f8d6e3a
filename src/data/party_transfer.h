#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/saved_game.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

namespace data {

// Everything a party transfer takes from the current game, read whole
// before the destination is touched, so that a source that ends too soon
// leaves the destination as it was.
struct PartyCopy {
  // Florins to stone quality; only when the user asked for fame and fortune.
  std::optional<PartyValues> fame_and_fortune;
  PartyBlock party_block{};
  // The record of every party member, in party order.
  std::vector<RecordBytes> records;
};

// Refused when any part of the copy cannot be read whole from `source`,
// the saved game `file_name`: "The party could not be read whole from FILE;
// nothing was written."
platform::Outcome<PartyCopy> read_party_copy(platform::BinaryFile& source, std::string_view file_name,
                                             const std::vector<int>& party_slots, bool with_fame_and_fortune);

// What the destination held when the transfer read it, before the user is
// asked anything: its header and the records of its party members.
struct DestinationAsRead {
  std::array<std::uint8_t, save_layout::save_header_size> header{};
  std::vector<std::pair<int, RecordBytes>> records;
};

// Refused when any of it cannot be read whole from `destination`, the saved
// game `file_name`: "FILE could not be read whole; nothing was written."
platform::Outcome<DestinationAsRead> read_destination(platform::BinaryFile& destination, std::string_view file_name,
                                                      const std::vector<int>& destination_slots);

// The transfer writes only where the destination still holds `as_read`.
void expect_destination(platform::WriteBatch& batch, const DestinationAsRead& as_read);

// The six fields when copied, the party block, then record i over the
// destination's member i, as one batch for write_saved_game, which writes
// it all together or not at all. Refused when there are fewer destination
// slots than records.
platform::Outcome<platform::WriteBatch> party_copy_batch(const PartyCopy& copy,
                                                         const std::vector<int>& destination_slots);

}  // namespace data
