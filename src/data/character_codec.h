#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/catalogue.h"
#include "data/edit_buffers.h"

// Decoding a character record into the edit buffers and encoding it back,
// without touching a file.
namespace data {

// Overwrites every edit buffer from `record`, record_buffer included; the
// three open_ fields become 0. record_slot is left to the caller.
void decode_character(std::span<const std::uint8_t, save_layout::record_size> record, const Catalogue& catalogue,
                      EditBuffers& buffers);

struct PackedEntry {
  std::int16_t code = 0;
  std::int16_t extra = 0;
  std::int16_t quality = 0;
  std::int16_t quantity = 0;
  std::int16_t wt = 0;
};

struct PackedEquipment {
  int count = 0;
  std::array<PackedEntry, equipment_row_count> entries{};
};

// Whether the row holds no item: its name is only blanks, and the next
// write leaves it out.
bool is_blank_row(const EquipmentRow& row);

// The non-blank rows in row order. Blank-pads every row_name to 19
// characters and changes nothing else.
PackedEquipment pack_equipment(std::array<EquipmentRow, equipment_row_count>& rows);

// Encodes the edit buffers into record_buffer: trailing blanks of the name
// and nickname become NUL, numbers give their low 8 bits, equipment is packed
// (edit_equipment_count becomes the number written) and every byte that is
// not decoded stays as it was read.
void encode_character(EditBuffers& buffers);

// An equipment entry whose code names no item of the catalogue keeps a row
// of its own under this name, so that it is not lost at the next write.
std::string unknown_item_name(int item_code);

// Whether `row` is such an entry: its code has no named row in the catalogue
// and its name is still the marker.
bool is_unknown_item(const EquipmentRow& row, const Catalogue& catalogue);

}  // namespace data
