#pragma once

#include <optional>
#include <string_view>

#include "data/catalogue.h"
#include "data/edit_buffers.h"

// What the equipment grid does to a row when the user changes it: the
// look-up of a typed name in the catalogue and the ranges of the numbers.
namespace data {

struct NumberRange {
  int low;
  int high;
};
inline constexpr NumberRange quantity_range{1, 255};
inline constexpr NumberRange quality_range{1, 99};

// Only blanks, tabs and newlines, or nothing.
bool is_blank_item_name(std::string_view text);

// The first row of item_name_list whose name is exactly the text blank-padded
// to 19 characters; letter case counts.
std::optional<int> find_item_row(const Catalogue& catalogue, std::string_view text);

// An empty row: 19 blanks and every number 0.
void clear_equipment_row(EquipmentRow& row);

// The row becomes item `item_row` of the catalogue with that item's quality,
// Wt and extra value; a quantity below 1 becomes 1, another stays.
void take_item(EquipmentRow& row, const Catalogue& catalogue, int item_row);

// The value of a typed number as the program reads one: leading blanks and
// tabs skipped, an optional sign, then decimal digits; 0 without digits.
int typed_number(std::string_view text);

bool in_range(int value, NumberRange range);

}  // namespace data
