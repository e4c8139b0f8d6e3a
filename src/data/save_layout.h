#pragma once

#include <cstddef>
#include <cstdint>

// Where things lie in a saved game file and in its character records. These
// are the only place in the program that spells such an offset.
namespace data::save_layout {

// save_header
inline constexpr std::uint64_t save_header = 0;
inline constexpr std::uint64_t game_name = 0;
inline constexpr std::size_t game_name_size = 21;
inline constexpr std::uint64_t save_note = 21;
inline constexpr std::size_t save_note_size = 80;
inline constexpr std::uint64_t save_date = 104;
inline constexpr std::size_t save_date_values = 4;
inline constexpr std::uint64_t florins = 112;
inline constexpr std::uint64_t groschens = 114;
inline constexpr std::uint64_t pfennigs = 116;
inline constexpr std::uint64_t fame = 122;
inline constexpr std::uint64_t bank_notes = 140;
inline constexpr std::uint64_t stone_quality = 146;
inline constexpr std::uint64_t party_size = 239;
inline constexpr std::uint64_t party_ignored_byte = 240;
inline constexpr std::uint64_t character_count = 241;
inline constexpr std::uint64_t party_list = 242;
inline constexpr std::size_t party_entry_size = 2;
// Five entries fit between the party list's start and the party block.
inline constexpr int party_list_room = 5;
inline constexpr std::uint64_t party_block = 253;
inline constexpr std::size_t party_block_size = 116;
inline constexpr std::size_t save_header_size = 393;

// Character records follow the header, one per slot.
inline constexpr std::uint64_t first_record = save_header_size;
inline constexpr std::size_t record_size = 554;

// 64-bit arithmetic: the offset passes 32767 from slot 59 on.
constexpr std::uint64_t record_offset(int slot) {
  return first_record + record_size * static_cast<std::uint64_t>(slot);
}

// The length a file needs to hold `count` character records.
constexpr std::uint64_t length_for_records(int count) { return record_offset(count); }

}  // namespace data::save_layout

namespace data::record_layout {

inline constexpr std::size_t age = 18;
inline constexpr std::size_t char_name = 37;
inline constexpr std::size_t char_name_size = 25;
inline constexpr std::size_t nickname = 62;
inline constexpr std::size_t nickname_size = 10;
inline constexpr std::size_t attributes_current = 93;
inline constexpr std::size_t attributes_maximum = 100;
inline constexpr std::size_t skill_values = 107;
// The 33 one-byte scores: current attributes, maximum attributes, skills.
inline constexpr std::size_t scores = attributes_current;
inline constexpr std::size_t equipment_count = 126;
inline constexpr std::size_t saint_bits = 128;
inline constexpr std::size_t saint_bits_size = 17;
inline constexpr std::size_t formula_bits = 148;
inline constexpr std::size_t formula_bits_size = 22;
inline constexpr std::size_t formulae_per_byte = 3;
inline constexpr std::size_t equipment = 170;
inline constexpr std::size_t equipment_entry_size = 6;
inline constexpr std::size_t equipment_entries = 64;

// equipment_entry
inline constexpr std::size_t item_code_low = 0;
inline constexpr std::size_t item_code_high = 1;
inline constexpr std::size_t item_extra = 2;
inline constexpr std::size_t item_quality = 3;
inline constexpr std::size_t item_quantity = 4;
inline constexpr std::size_t item_wt = 5;

constexpr std::size_t equipment_entry(std::size_t i) { return equipment + equipment_entry_size * i; }

}  // namespace data::record_layout

namespace data::catalogue_layout {

inline constexpr std::size_t item_count = 0;
inline constexpr std::size_t saint_count = 1;
inline constexpr std::size_t formula_count = 2;
inline constexpr std::size_t first_item_entry = 3;
inline constexpr std::size_t item_entry_size = 46;
inline constexpr std::size_t item_name_size = 19;
inline constexpr std::size_t type_extra = 30;
inline constexpr std::size_t type_wt = 37;
inline constexpr std::size_t type_quality = 38;

}  // namespace data::catalogue_layout
