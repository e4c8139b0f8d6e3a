#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_layout.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

// Field-by-field access to a saved game file, shared by every command that
// reads or writes one.
namespace data {

// The six party fields of the save_header, as 16-bit values.
struct PartyValues {
  std::int16_t florins = 0;
  std::int16_t groschens = 0;
  std::int16_t pfennigs = 0;
  std::int16_t fame = 0;
  std::int16_t bank_notes = 0;
  std::int16_t stone_quality = 0;
  friend bool operator==(const PartyValues&, const PartyValues&) = default;
};

// The refusal of a read of a saved game, or a backup of one, named
// `file_name`, that did not come back whole: "FILE could not be read whole"
// and `ending`.
platform::Refusal not_read_whole(std::string_view file_name, std::string_view ending = ".");

// Reads florins, groschens and pfennigs one after the other, then fame,
// bank_notes and stone_quality. Refused, for a file that is too short, with
// "The party's values could not be read from FILE."
platform::Outcome<PartyValues> read_party_values(platform::BinaryFile& file, std::string_view file_name);
// Their places, in the order they are read, in a batch of writes (see
// game_write.h for how a batch goes into a saved game).
void add_party_values(platform::WriteBatch& batch, const PartyValues& values);
// The same places, to hold the values as read when the batch is written.
void expect_party_values(platform::WriteBatch& batch, const PartyValues& as_read);
// The six written back on their own, as the party editor saves them;
// refused for a file shorter than a save_header.
platform::Outcome<platform::WriteBatch> party_values_batch(const platform::BinaryFile& file, const PartyValues& values);

struct PartyList {
  int party_size = 0;
  int character_count = 0;
  // The slot numbers of the party members, in party order.
  std::vector<int> party_slots;
  friend bool operator==(const PartyList&, const PartyList&) = default;
};

// Reads party_size, the ignored byte, character_count and the party list,
// and refuses a file that is not a whole saved game: too short for the
// header, no character, a party larger than the list holds, a member in a
// slot that holds no record, two members in one slot, or records missing
// from the end, with a message naming the file and what is wrong. The one refusal of a file
// without characters reads "No characters found for this game", as Load
// shows it; with FileNaming::always it too starts with "FILE: ".
enum class FileNaming { when_damaged, always };
platform::Outcome<PartyList> read_party_list(platform::BinaryFile& file, std::string_view file_name,
                                             FileNaming naming = FileNaming::when_damaged);
// The character count must still be `count` when the batch is written: the
// slots a write relies on stay the game's.
void expect_character_count(platform::WriteBatch& batch, int count);

using PartyBlock = std::array<std::uint8_t, save_layout::party_block_size>;
// Refused with not_read_whole.
platform::Outcome<PartyBlock> read_party_block(platform::BinaryFile& file, std::string_view file_name);
void add_party_block(platform::WriteBatch& batch, const PartyBlock& block);

using RecordBytes = std::array<std::uint8_t, save_layout::record_size>;
// Refused when the file does not hold the whole record of `slot`, with
// "FILE holds no whole character record in slot N."
platform::Outcome<RecordBytes> read_record(platform::BinaryFile& file, std::string_view file_name, int slot);
// The record's place for a `slot` of 0 or more; the batch refuses it when
// it does not lie wholly inside the file.
void add_record(platform::WriteBatch& batch, int slot, const RecordBytes& record);
// The record of `slot` must still be `as_read` when the batch is written.
void expect_record(platform::WriteBatch& batch, int slot, const RecordBytes& as_read);

// What the game list shows of a saved game.
struct SaveSummary {
  std::array<char, save_layout::game_name_size> game_name{};
  std::array<char, save_layout::save_note_size> save_note{};
  std::array<std::int16_t, save_layout::save_date_values> save_date{};
};

// Refused with not_read_whole when the file is too short to hold these
// fields.
platform::Outcome<SaveSummary> read_save_summary(platform::BinaryFile& file, std::string_view file_name);

}  // namespace data
