#include "reports/character_sheet.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "data/character_codec.h"
#include "data/character_labels.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"
#include "reports/formatted.h"

namespace reports {
namespace {

constexpr int table_lines = data::saint_room;
constexpr std::size_t item_name_cut = 16;
constexpr std::size_t saint_name_cut = 19;
constexpr std::string_view blank_equipment_column = "                       ";
constexpr std::string_view blank_saints_column = "                     ";

std::string score_column(std::string_view label, int value) {
  return formatted("      %.*s%2d", static_cast<int>(label.size()), label.data(), value);
}

void add_score_lines(const data::EditBuffers& buffers, std::string& sheet) {
  const auto current = buffers.edit_current();
  const auto maximum = buffers.edit_maximum();
  const auto skills = buffers.edit_skills();
  for (std::size_t i = 0; i < data::attribute_count; ++i) {
    const std::string label = data::attribute_label(i);
    sheet += formatted("%.*s %2d / %2d", static_cast<int>(label.size()), label.data(), current[i], maximum[i]);
    sheet += score_column(data::skill_label(i), skills[i]);
    // The nineteen skills run 7 + 6 + 6: the last line has no third or fourth column.
    if (i + 1 < data::attribute_count) {
      sheet += score_column(data::skill_label(7 + i), skills[7 + i]);
      sheet += score_column(data::skill_label(13 + i), skills[13 + i]);
    }
    sheet += '\n';
  }
}

// The rows the next write would store, in their order: after an edit that
// left blank rows between items, the list is already packed here.
std::vector<const data::EquipmentRow*> named_rows(const data::EditBuffers& buffers) {
  std::vector<const data::EquipmentRow*> rows;
  for (const data::EquipmentRow& row : buffers.equipment_rows) {
    if (!data::is_blank_row(row)) rows.push_back(&row);
  }
  return rows;
}

std::string equipment_column(const data::EquipmentRow& row) {
  // Padded as the next write pads it, so that the columns line up.
  const std::string name = platform::blank_padded(
      platform::blank_padded(platform::text_up_to_nul(row.row_name), data::item_name_width), item_name_cut);
  return formatted("%s %2d %3d", name.c_str(), row.row_quality, row.row_quantity);
}

// A number beyond the catalogue's names has an empty one.
std::string_view name_of(const std::vector<std::string>& names, std::size_t number) {
  return number < names.size() ? std::string_view(names[number]) : std::string_view();
}

// The next known entry at or after `from`, or flags.size() when none is left.
std::size_t next_known(std::span<const std::uint8_t> flags, std::size_t from) {
  while (from < flags.size() && flags[from] == 0) ++from;
  return from;
}

void add_table(const data::EditBuffers& buffers, const data::Catalogue& catalogue, std::string& sheet) {
  const auto rows = named_rows(buffers);
  std::size_t item = 0;
  std::size_t saint = 0;
  std::size_t formula = 0;
  for (int pass = 0; pass < table_lines; ++pass) {
    std::string line;
    bool has_content = false;
    if (item < rows.size()) {
      line += equipment_column(*rows[item++]);
      has_content = true;
    } else {
      line += blank_equipment_column;
    }
    saint = next_known(buffers.saint_flags, saint);
    if (saint < buffers.saint_flags.size()) {
      line += "  ";
      line += platform::cut_to(name_of(catalogue.saint_names, saint++), saint_name_cut);
      has_content = true;
    } else {
      line += blank_saints_column;
    }
    formula = next_known(buffers.formula_flags, formula);
    if (formula < buffers.formula_flags.size()) {
      line += "  ";
      line += name_of(catalogue.formula_names, formula++);
      has_content = true;
    }
    if (has_content) sheet += line + '\n';
  }
}

}  // namespace

std::string character_sheet_text(const data::EditBuffers& buffers, const data::Catalogue& catalogue) {
  // Name and nickname print as they stand, blank-padded, so that the age lines up.
  std::string sheet = std::string(platform::text_up_to_nul(buffers.edit_name)) + "         " +
                      std::string(platform::text_up_to_nul(buffers.edit_nickname)) +
                      formatted("         Age: %d\n\n", buffers.edit_age);
  add_score_lines(buffers, sheet);
  sheet += "\nEquipment      Qual Qty  Saints               Formulas\n";
  add_table(buffers, catalogue, sheet);
  sheet += "\n\n";
  return platform::cp437_lines_to_utf8(sheet);
}

std::string printing_banner_line(const data::EditBuffers& buffers) {
  return " Printing " +
         std::string(platform::without_trailing_blanks(platform::text_up_to_nul(buffers.edit_nickname))) + " ";
}

}  // namespace reports
