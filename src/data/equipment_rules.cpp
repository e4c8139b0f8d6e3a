/*
 * Turns what is typed into an equipment row into its contents. A name is padded and matched
 * against the catalogue, the row number found there is what take_item copies the item from, and a
 * number is parsed and then compared with a range. No state is kept between calls, and parsing
 * does not judge the value: typed_number and in_range are separate steps.
 */
#include "data/equipment_rules.h"

#include <algorithm>
#include <string>

#include "platform/fixed_text.h"

namespace data {

bool is_blank_item_name(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

std::optional<int> find_item_row(const Catalogue& catalogue, std::string_view text) {
  const std::string wanted = platform::blank_padded(text, item_name_width);
  for (int row = 0; row < catalogue.item_name_count; ++row) {
    if (platform::blank_padded(catalogue.item_name_list.row(row), item_name_width) == wanted) return row;
  }
  return std::nullopt;
}

void clear_equipment_row(EquipmentRow& row) {
  // The reset leaves the name full of NULs, which is_blank_item_name does not count as blank, so
  // the blanks have to be put in afterwards.
  row = EquipmentRow{};
  platform::put_blank_padded(row.row_name, "", item_name_width);
}

void take_item(EquipmentRow& row, const Catalogue& catalogue, int item_row) {
  const auto i = static_cast<std::size_t>(item_row);
  row.row_quality = catalogue.type_quality.at(i);
  row.row_quantity = std::max<std::int16_t>(row.row_quantity, 1);
  row.row_wt = catalogue.type_wt.at(i);
  row.row_code = static_cast<std::int16_t>(item_row);
  row.row_extra = catalogue.type_extra.at(i);
  platform::put_blank_padded(row.row_name, catalogue.item_name_list.row(item_row), item_name_width);
}

int typed_number(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  // The sign is consumed either way but only '-' negates. "-12" gives -12, while "- 12" gives 0
  // because the blank after the sign ends the digits.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  long value = 0;
  // Stops growing far above any range the program checks.
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // Limiting at each digit keeps the multiplication from overflowing however many digits are
    // typed: "99999999" gives 1000000.
    value = std::min(value * 10 + (text[pos] - '0'), 1'000'000L);
  }
  return static_cast<int>(negative ? -value : value);
}

bool in_range(int value, NumberRange range) { return value >= range.low && value <= range.high; }

}  // namespace data
