/*
 * Translates a character record to the edit buffers and back. decode_character copies the whole
 * record into record_buffer and spreads the known fields over the buffers; encode_character writes
 * those fields over that same copy, so bytes it does not know survive. Both directions must agree
 * on offsets, bit order and byte order. Equipment goes through pack_equipment on the way back,
 * which closes the gaps left by blanked rows.
 */
#include "data/character_codec.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/equipment_rules.h"
#include "data/save_layout.h"
#include "platform/fixed_text.h"

namespace data {
namespace {

using namespace record_layout;

constexpr int saints_per_byte = 8;

// Reads one byte less than the array holds, since encode_text keeps the field's last byte for a
// NUL. The buffer is padded with blanks for editing.
template <std::size_t Size>
void decode_text(std::span<const std::uint8_t, save_layout::record_size> record, std::size_t offset,
                 std::array<char, Size>& text) {
  const auto field = record.subspan(offset, Size - 1);
  platform::put_blank_padded(
      text, platform::text_up_to_nul(std::span(reinterpret_cast<const char*>(field.data()), field.size())), Size - 1);
}

// Trailing blanks become NUL; the text then fills the field's first bytes
// and NUL bytes the rest, so that no leftover after a NUL reaches the file.
template <std::size_t Size>
void encode_text(std::array<char, Size>& text, std::uint8_t* field) {
  // Ends the text before the trim and the search for a NUL, and limits it to Size - 1 characters.
  // The caller's buffer itself is changed.
  text[Size - 1] = '\0';
  platform::trim_trailing_blanks(text);
  const std::string bytes = platform::nul_padded(platform::text_up_to_nul(text), Size);
  std::copy(bytes.begin(), bytes.end(), field);
}

// Values outside 0 to 255 wrap: 300 is stored as 44 and -1 as 255.
std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

bool is_blank_name(const std::array<char, item_name_row_width>& name) {
  return is_blank_item_name(platform::text_up_to_nul(name));
}

// `item_code` must not be negative; callers pass 0 to 65535. The range check has to come before
// the row is fetched. A catalogue row of blanks counts as no name.
bool names_an_item(const Catalogue& catalogue, int item_code) {
  if (item_code >= catalogue.item_name_count) return false;
  return !is_blank_item_name(catalogue.item_name_list.row(item_code));
}

}  // namespace

std::string unknown_item_name(int item_code) { return "Unknown #" + std::to_string(item_code); }

bool is_unknown_item(const EquipmentRow& row, const Catalogue& catalogue) {
  // row_code is signed, so the stored code 40000 sits there as -25536; the cast brings 40000 back
  // before the lookup and the marker text.
  const int item_code = static_cast<std::uint16_t>(row.row_code);
  if (names_an_item(catalogue, item_code)) return false;
  EquipmentRow marker;
  platform::put_blank_padded(marker.row_name, unknown_item_name(item_code), item_name_width);
  // The marker is padded to full width, so a copy of the row is padded alike before the two names
  // are compared; the row itself stays as it is.
  EquipmentRow padded = row;
  platform::blank_pad(padded.row_name, item_name_width);
  return padded.row_name == marker.row_name;
}

void decode_character(std::span<const std::uint8_t, save_layout::record_size> record, const Catalogue& catalogue,
                      EditBuffers& buffers) {
  std::copy(record.begin(), record.end(), buffers.record_buffer.begin());
  decode_text(record, char_name, buffers.edit_name);
  decode_text(record, nickname, buffers.edit_nickname);
  for (std::size_t i = 0; i < buffers.edit_scores.size(); ++i) buffers.edit_scores[i] = record[scores + i];
  buffers.edit_age = record[age];
  buffers.open_equipment = 0;
  buffers.open_saints = 0;
  buffers.open_formulae = 0;

  // Every flag is decoded, also those the catalogue has no name for, so that
  // the bits no list shows go back as they came.
  for (std::size_t s = 0; s < buffers.saint_flags.size(); ++s) {
    // Saints run from the highest bit down: saint 10 is in byte 1, at bit 5.
    const std::uint8_t byte = record[saint_bits + s / saints_per_byte];
    buffers.saint_flags[s] = (byte >> (7 - s % saints_per_byte)) & 1;
  }
  for (std::size_t f = 0; f < buffers.formula_flags.size(); ++f) {
    // Formulae run from the lowest bit up, unlike saints, with three to a byte: formula 4 is in
    // byte 1, at bit 1.
    const std::uint8_t byte = record[formula_bits + f / formulae_per_byte];
    buffers.formula_flags[f] = (byte >> (f % formulae_per_byte)) & 1;
  }

  // A stored count larger than the number of rows is capped, so the editor never counts rows it
  // does not have.
  buffers.edit_equipment_count = std::min<std::int16_t>(record[equipment_count], equipment_row_count);
  for (std::size_t i = 0; i < buffers.equipment_rows.size(); ++i) {
    EquipmentRow& row = buffers.equipment_rows[i];
    row = EquipmentRow{};
    if (static_cast<int>(i) >= buffers.edit_equipment_count) {
      // Rows past the count get a blank name, which is what makes pack_equipment skip them.
      platform::put_blank_padded(row.row_name, "", item_name_width);
      continue;
    }
    const std::uint8_t* entry = &record[equipment_entry(i)];
    // The low byte is joined with the high one: 0x2C and 0x01 give 300.
    const int item_code = entry[item_code_low] | (entry[item_code_high] << 8);
    row.row_code = static_cast<std::int16_t>(item_code);
    row.row_extra = entry[item_extra];
    row.row_quality = entry[item_quality];
    row.row_quantity = entry[item_quantity];
    row.row_wt = entry[item_wt];
    if (names_an_item(catalogue, item_code)) {
      platform::put_blank_padded(row.row_name, catalogue.item_name_list.row(item_code), item_name_width);
    } else {
      // The marker is not blank, so pack_equipment keeps the entry and its code goes back
      // unchanged.
      platform::put_blank_padded(row.row_name, unknown_item_name(item_code), item_name_width);
    }
  }
}

bool is_blank_row(const EquipmentRow& row) { return is_blank_name(row.row_name); }

// Rows holding a sword, a blank and a shield give entries 0 and 1 and a count of 2. The name alone
// decides; a blanked row is left out whatever its code and values.
PackedEquipment pack_equipment(std::array<EquipmentRow, equipment_row_count>& rows) {
  PackedEquipment packed;
  for (EquipmentRow& row : rows) {
    platform::blank_pad(row.row_name, item_name_width);
    if (is_blank_name(row.row_name)) continue;
    packed.entries[static_cast<std::size_t>(packed.count++)] =
        PackedEntry{row.row_code, row.row_extra, row.row_quality, row.row_quantity, row.row_wt};
  }
  return packed;
}

void encode_character(EditBuffers& buffers) {
  auto& record = buffers.record_buffer;
  encode_text(buffers.edit_name, &record[char_name]);
  encode_text(buffers.edit_nickname, &record[nickname]);
  for (std::size_t i = 0; i < buffers.edit_scores.size(); ++i) record[scores + i] = low_byte(buffers.edit_scores[i]);
  record[age] = low_byte(buffers.edit_age);

  // Mirrors the decoding: the first flag of each byte goes to 0x80. Any value but 0 counts as set.
  for (std::size_t j = 0; j < saint_bits_size; ++j) {
    std::uint8_t byte = 0;
    for (std::size_t b = 0; b < saints_per_byte; ++b) {
      if (buffers.saint_flags[saints_per_byte * j + b] != 0) byte |= static_cast<std::uint8_t>(0x80 >> b);
    }
    record[saint_bits + j] = byte;
  }
  // Bits 3 to 7 of the formula bytes carry nothing and are written as 0.
  for (std::size_t j = 0; j < formula_bits_size; ++j) {
    std::uint8_t byte = 0;
    for (std::size_t b = 0; b < formulae_per_byte; ++b) {
      if (buffers.formula_flags[formulae_per_byte * j + b] != 0) byte |= static_cast<std::uint8_t>(1 << b);
    }
    record[formula_bits + j] = byte;
  }

  // Packed before any entry is written, because the count decides which entries are cleared and
  // which are filled.
  const PackedEquipment packed = pack_equipment(buffers.equipment_rows);
  buffers.edit_equipment_count = static_cast<std::int16_t>(packed.count);
  const auto count = static_cast<std::size_t>(packed.count);
  // The entries past the count are cleared in one go.
  std::memset(record.data() + equipment_entry(count), 0, (equipment_entries - count) * equipment_entry_size);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* entry = &record[equipment_entry(i)];
    const PackedEntry& item = packed.entries[i];
    // Back to unsigned before the split: -25536 becomes 40000, written as 0x40 and then 0x9C.
    const auto code = static_cast<std::uint16_t>(item.code);
    entry[item_code_low] = low_byte(code);
    entry[item_code_high] = low_byte(code >> 8);
    entry[item_extra] = low_byte(item.extra);
    entry[item_quality] = low_byte(item.quality);
    entry[item_quantity] = low_byte(item.quantity);
    entry[item_wt] = low_byte(item.wt);
  }
  record[equipment_count] = low_byte(packed.count);
}

}  // namespace data
