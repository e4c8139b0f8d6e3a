#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "data/catalogue.h"
#include "data/save_layout.h"

namespace data {

inline constexpr int name_width = 24;
inline constexpr int nickname_width = 9;
inline constexpr int attribute_count = 7;
inline constexpr int skill_count = 19;
inline constexpr int score_count = 2 * attribute_count + skill_count;
inline constexpr int equipment_row_count = 64;

// One row of the equipment grid. A row whose name is only blanks is empty.
struct EquipmentRow {
  std::array<char, item_name_row_width> row_name{};
  std::int16_t row_quality = 0;
  std::int16_t row_quantity = 0;
  std::int16_t row_wt = 0;
  std::int16_t row_code = 0;
  std::int16_t row_extra = 0;

  friend bool operator==(const EquipmentRow&, const EquipmentRow&) = default;
};

// The one character being edited or printed: the record as last read and
// its fields decoded for the forms. Texts are blank-padded with a NUL after.
struct EditBuffers {
  std::array<std::uint8_t, save_layout::record_size> record_buffer{};
  // What the file held at record_slot when the record was read or last
  // saved: a save writes only where the file still holds these bytes.
  std::array<std::uint8_t, save_layout::record_size> record_as_read{};
  std::array<char, name_width + 1> edit_name{};
  std::array<char, nickname_width + 1> edit_nickname{};
  std::int16_t edit_age = 0;
  std::array<std::int16_t, score_count> edit_scores{};
  std::array<std::uint8_t, saint_room> saint_flags{};
  std::array<std::uint8_t, formula_room> formula_flags{};
  std::int16_t edit_equipment_count = 0;
  std::array<EquipmentRow, equipment_row_count> equipment_rows{};
  std::uint8_t open_equipment = 0;
  std::uint8_t open_saints = 0;
  std::uint8_t open_formulae = 0;
  // The slot whose whole record record_buffer holds; nothing before the
  // first whole read. A record is only written back to the slot it came from.
  std::optional<int> record_slot;

  std::span<std::int16_t, attribute_count> edit_current() { return std::span(edit_scores).first<attribute_count>(); }
  std::span<std::int16_t, attribute_count> edit_maximum() {
    return std::span(edit_scores).subspan<attribute_count, attribute_count>();
  }
  std::span<std::int16_t, skill_count> edit_skills() { return std::span(edit_scores).last<skill_count>(); }
  std::span<const std::int16_t, attribute_count> edit_current() const {
    return std::span(edit_scores).first<attribute_count>();
  }
  std::span<const std::int16_t, attribute_count> edit_maximum() const {
    return std::span(edit_scores).subspan<attribute_count, attribute_count>();
  }
  std::span<const std::int16_t, skill_count> edit_skills() const { return std::span(edit_scores).last<skill_count>(); }
};

}  // namespace data
