/*
 * Turns fixed places of a saved game into typed values and back, with 16-bit words stored low byte
 * first. The reading functions take an open file and give either the value or a refusal with text
 * for the user. The writing functions leave the file alone: they queue bytes in a WriteBatch, and
 * their expect_ partners queue the bytes as first read, so that both are settled when the batch is
 * written. read_party_list checks the header, the slots and the length together, while the record
 * functions do not compare a slot with the character count.
 */
#include "data/saved_game.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/joined_text.h"

namespace data {
namespace {

using namespace save_layout;

// Built from single bytes, so the byte order of the machine does not matter: 2C 01 gives 300, and
// FF FF gives -1.
std::int16_t word_at(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// The reverse of word_at. Going through the unsigned type makes the shift bring in zeros for
// negative values too: -2 is FFFE and becomes FE FF.
std::array<std::uint8_t, 2> word_bytes(std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
}

std::optional<std::int16_t> read_word(platform::BinaryFile& file, std::uint64_t offset) {
  std::array<std::uint8_t, 2> bytes{};
  if (!file.read_whole_at(offset, bytes)) return std::nullopt;
  return word_at(bytes.data());
}

// A format may use up to three ints; snprintf ignores those it does not name. A fault longer than
// 79 characters is cut, and the file name is joined outside the buffer, so its length does not
// count.
platform::Refusal damaged(std::string_view file_name, const char* fault_format, int a = 0, int b = 0, int c = 0) {
  char fault[80];
  std::snprintf(fault, sizeof fault, fault_format, a, b, c);
  return {platform::joined_text({file_name, " is damaged - ", fault})};
}

}  // namespace

platform::Refusal not_read_whole(std::string_view file_name, std::string_view ending) {
  return {platform::joined_text({file_name, " could not be read whole", ending})};
}

platform::Outcome<PartyValues> read_party_values(platform::BinaryFile& file, std::string_view file_name) {
  std::array<std::uint8_t, 6> money{};
  const bool money_read = static_cast<bool>(file.read_whole_at(florins, money));
  const auto fame_value = read_word(file, fame);
  const auto notes = read_word(file, bank_notes);
  const auto stone = read_word(file, stone_quality);
  // The optionals may be dereferenced only after this test; one failed read refuses all six
  // values.
  if (!money_read || !fame_value || !notes || !stone) {
    return platform::Refusal{platform::joined_text({"The party's values could not be read from ", file_name, "."})};
  }
  return PartyValues{word_at(&money[0]), word_at(&money[2]), word_at(&money[4]), *fame_value, *notes, *stone};
}

namespace {

// The places of the six values and their bytes, in the order they are read.
std::array<std::pair<std::uint64_t, std::vector<std::uint8_t>>, 4> party_value_places(const PartyValues& values) {
  std::vector<std::uint8_t> money;
  // Room made first: growing it word by word, GCC 12 at -O3 warns falsely
  // of a write past its end.
  money.reserve(6);
  // The same order as read_party_values takes them from its six bytes, at 0, 2 and 4: values 1, 2,
  // 3 become 01 00 02 00 03 00.
  for (const std::int16_t value : {values.florins, values.groschens, values.pfennigs}) {
    const auto bytes = word_bytes(value);
    money.insert(money.end(), bytes.begin(), bytes.end());
  }
  const auto word = [](std::int16_t value) {
    const auto bytes = word_bytes(value);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  // Four places hold six values, as the first covers the three coins in one run. Adding and
  // expecting both use this list, so they cannot drift apart.
  return {{{florins, money}, {fame, word(values.fame)}, {bank_notes, word(values.bank_notes)},
           {stone_quality, word(values.stone_quality)}}};
}

}  // namespace

void add_party_values(platform::WriteBatch& batch, const PartyValues& values) {
  for (const auto& [offset, bytes] : party_value_places(values)) batch.add(offset, bytes);
}

void expect_party_values(platform::WriteBatch& batch, const PartyValues& as_read) {
  for (const auto& [offset, bytes] : party_value_places(as_read)) batch.expect(offset, bytes);
}

void expect_character_count(platform::WriteBatch& batch, int count) {
  // The count is one byte in the file, so only 0 to 255 survives the cast; a count from
  // read_party_list is always in that range.
  const std::array<std::uint8_t, 1> as_read{static_cast<std::uint8_t>(count)};
  batch.expect(save_layout::character_count, as_read);
}

platform::Outcome<platform::WriteBatch> party_values_batch(const platform::BinaryFile& file,
                                                           const PartyValues& values) {
  // Tested before anything is queued. The text is the reason alone, without the file name.
  if (file.size() < save_header_size) return platform::Refusal{"beyond the end of the file"};
  platform::WriteBatch batch;
  add_party_values(batch, values);
  return batch;
}

platform::Outcome<PartyList> read_party_list(platform::BinaryFile& file, std::string_view file_name,
                                             FileNaming naming) {
  std::array<std::uint8_t, save_header_size> header{};
  if (!file.read_whole_at(0, header)) return damaged(file_name, "it is too short for a saved game.");
  PartyList party;
  party.party_size = header[save_layout::party_size];
  party.character_count = header[save_layout::character_count];
  if (party.character_count < 1) {
    const std::string naming_the_file = naming == FileNaming::always ? std::string(file_name) + ": " : "";
    return platform::Refusal{naming_the_file + "No characters found for this game"};
  }
  // The size is a byte and could be as high as 255, so it must be checked before the loop below
  // uses it to index the header.
  if (party.party_size > party_list_room) {
    return damaged(file_name, "its party has %d members, room for %d.", party.party_size, party_list_room);
  }
  for (int member = 0; member < party.party_size; ++member) {
    // The first byte of each entry is not the slot's: only the second counts.
    const int slot = header[party_list + party_entry_size * static_cast<std::size_t>(member) + 1];
    // Slots count from 0: with 5 characters, 0 to 4 are accepted. The message counts members from
    // 1 but leaves the slot as stored.
    if (slot >= party.character_count) {
      return damaged(file_name, "party member %d is in slot %d of %d.", member + 1, slot, party.character_count);
    }
    // Two members of one record would be written over each other.
    for (int earlier = 0; earlier < member; ++earlier) {
      // Every earlier member has already been pushed, so `earlier` is a valid index here.
      if (party.party_slots[static_cast<std::size_t>(earlier)] == slot) {
        return damaged(file_name, "party members %d and %d are both in slot %d.", earlier + 1, member + 1, slot);
      }
    }
    party.party_slots.push_back(slot);
  }
  const std::uint64_t length = file.size();
  // Only missing bytes are refused; a file longer than its records need is accepted.
  if (length < length_for_records(party.character_count)) {
    // The division drops a record cut short, so two and a half records are reported as 2.
    const auto whole_records = static_cast<int>((length - first_record) / record_size);
    return damaged(file_name, "it holds %d of its %d characters.", whole_records, party.character_count);
  }
  return party;
}

platform::Outcome<PartyBlock> read_party_block(platform::BinaryFile& file, std::string_view file_name) {
  PartyBlock block{};
  if (!file.read_whole_at(party_block, block)) return not_read_whole(file_name);
  return block;
}

void add_party_block(platform::WriteBatch& batch, const PartyBlock& block) { batch.add(party_block, block); }

platform::Outcome<RecordBytes> read_record(platform::BinaryFile& file, std::string_view file_name, int slot) {
  RecordBytes record{};
  // The sign is tested first, so record_offset is not called with a negative slot. A slot past the
  // end of the file is caught by the failed read.
  if (slot < 0 || !file.read_whole_at(record_offset(slot), record)) {
    return platform::Refusal{
        platform::joined_text({file_name, " holds no whole character record in slot ", std::to_string(slot), "."})};
  }
  return record;
}

// The whole record is compared, not just the fields an editor changes.
void expect_record(platform::WriteBatch& batch, int slot, const RecordBytes& as_read) {
  batch.expect(record_offset(slot), as_read);
}

void add_record(platform::WriteBatch& batch, int slot, const RecordBytes& record) {
  batch.add(record_offset(slot), record);
}

platform::Outcome<SaveSummary> read_save_summary(platform::BinaryFile& file, std::string_view file_name) {
  // Reads just as far as the last date value, so a game can be summarised without its party or
  // records being checked.
  std::array<std::uint8_t, save_date + 2 * save_date_values> head{};
  if (!file.read_whole_at(0, head)) return not_read_whole(file_name);
  SaveSummary summary;
  // Copied at full width, zero bytes included; no terminating zero is added, so users of the array
  // must go by its size.
  std::memcpy(summary.game_name.data(), &head[game_name], game_name_size);
  std::memcpy(summary.save_note.data(), &head[save_note], save_note_size);
  // Each value takes two bytes: i = 1 reads the bytes at save_date + 2 and save_date + 3.
  for (std::size_t i = 0; i < save_date_values; ++i) summary.save_date[i] = word_at(&head[save_date + 2 * i]);
  return summary;
}

}  // namespace data
