/*
 * Edits the equipment rows in place through a pop-up grid. A column binds to whichever row the
 * grid asks for, and the columns that can be typed into have a validation hook that judges the
 * text when it is entered. A name found in the catalogue also changes other values of its row, so
 * the hook redraws those cells itself. Because rows change while the form is still open,
 * equipment_editor copies them first and puts the copy back unless the run ends accepted.
 */
#include "editors/equipment_editor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/character_codec.h"
#include "data/equipment_rules.h"
#include "kit/form.h"
#include "kit/kit.h"
#include "screen/boxes.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"

namespace editors {
namespace {

using EquipmentRows = std::array<data::EquipmentRow, data::equipment_row_count>;

constexpr kit::Rect kWindowRect{5, 18, 13, 37};
constexpr int kColour = screen::colour::pop_up;
constexpr std::string_view kTitle = "[ Items ]";
constexpr std::string_view kHeading = "Description          Qty Qual Wt";
// Inside its border the 13 by 37 window has 11 rows and 35 columns: the heading takes row 0 and
// the grid the ten rows below it.
constexpr kit::Rect kGridPlace{1, 1, 10, 33};
constexpr std::string_view kUnknownItemText = "Unknown Item - please use F2 key for choices.";
constexpr std::string_view kQuantityText = "Quantity must be between 1 and 255.";
constexpr std::string_view kQualityText = "Quality must be between 1 and 99.";

namespace column {
constexpr int name = 0;
constexpr int quantity = 1;
constexpr int quality = 2;
constexpr int wt = 3;
}  // namespace column

// The grid and the hooks that change its rows in place.
class EquipmentGrid {
 public:
  EquipmentGrid(kit::Kit& kit, const data::Catalogue& catalogue, EquipmentRows& rows)
      : catalogue_(catalogue),
        rows_(rows),
        form_(kit, kWindowRect, kColour, kit::Border::double_line),
        grid_(form_.add_grid(kGridPlace, kColour, data::equipment_row_count)) {
    form_.window().set_title(kTitle);
    form_.window().set_title_colour(kColour);
    form_.window().set_shadow();
    form_.add_text(0, 1, kHeading, kColour);
    form_.set_help_notes(adding_and_removing(kit.form_defaults().grid_keys));
    add_columns();
  }

  kit::FormResult run() { return form_.show_run_take_down(); }

 private:
  void add_columns() {
    grid_
        .add_column(0, std::string(data::item_name_width, 'X'),
                    [this](int r) { return kit::bind_text(row(r).row_name); })
        .set_help_line("Item (press F2 for list).")
        .set_choice_list(catalogue_.item_name_list)
        .set_validation_hook(
            [this](std::string_view text, std::string_view, kit::Form& form) { return check_name(text, form); });
    // Three digits admit numbers up to 999, so the upper limit has to come from the hook.
    grid_.add_column(21, "UUU", [this](int r) { return kit::bind_number(row(r).row_quantity); })
        .set_help_line("Item Quantity.  Must be between 1 and 255.")
        .set_validation_hook([this](std::string_view text, std::string_view, kit::Form& form) {
          return check_number(text, form, data::quantity_range, kQuantityText);
        });
    grid_.add_column(26, "UU", [this](int r) { return kit::bind_number(row(r).row_quality); })
        .set_help_line("Item Quality.  Must be between 1 and 99.")
        .set_validation_hook([this](std::string_view text, std::string_view, kit::Form& form) {
          return check_number(text, form, data::quality_range, kQualityText);
        });
    // Wt follows from the chosen item, so it is shown but cannot be typed; check_name redraws it
    // after a new choice.
    grid_.add_column(31, "UU", [this](int r) { return kit::bind_number(row(r).row_wt); }).set_display_only();
  }

  // The rows are packed when the character is written, so an item typed
  // into any empty row ends up after the others.
  static std::vector<std::string> adding_and_removing(const kit::KeySet& keys) {
    // Gives the bracketed key hint, or an empty string when the command has no key, so the note
    // still reads whole: without a key for blank_field it ends in "by blanking its name."
    const auto first_key = [&keys](kit::FieldCommand command, std::string_view before, std::string_view after) {
      const std::vector<term::Key> bound = keys.keys_for(command);
      return bound.empty() ? std::string() : std::string(before) + term::key_name(bound.front()) + std::string(after);
    };
    return {"An item is added in the first empty row" +
                first_key(kit::FieldCommand::choice_list, " (", " lists the items)") + ",",
            "and removed by blanking its name" + first_key(kit::FieldCommand::blank_field, " (", ")") + "."};
  }

  // at() throws for a row number outside the array, negative ones included, since the cast turns
  // those into very large values.
  data::EquipmentRow& row(int r) { return rows_.at(static_cast<std::size_t>(r)); }

  // A name the user has not touched passes, also one the catalogue does not
  // know (a row kept under its "Unknown #" name).
  kit::HookResult check_name(std::string_view text, kit::Form& form) {
    if (!form.current_field_changed_since_entry()) return kit::HookResult::go_on;
    const int r = form.grid_row();
    data::EquipmentRow& equipment = row(r);
    if (data::is_blank_item_name(text)) {
      // Blanking the name empties the whole row and not just this cell, hence the redraw of the
      // full row.
      data::clear_equipment_row(equipment);
      grid_.redraw_row(r);
      return kit::HookResult::go_on;
    }
    const std::optional<int> item = data::find_item_row(catalogue_, text);
    // The row has not been changed at this point, so a refused name leaves its code, quality and
    // Wt as they were.
    if (!item) return screen::refuse_with_message_box(form, kUnknownItemText);
    // Kept from before take_item, which may change it, so that the comparison below can tell: a
    // stored 0 raised to 1 is redrawn, a stored 5 that stays 5 is not.
    const std::int16_t quantity = equipment.row_quantity;
    data::take_item(equipment, catalogue_, *item);
    grid_.redraw_cell(r, column::name);
    grid_.redraw_cell(r, column::quality);
    grid_.redraw_cell(r, column::wt);
    // A quantity typed into this row and not stored yet stays on show,
    // unless the row needed a quantity of at least 1.
    if (equipment.row_quantity != quantity) grid_.redraw_cell(r, column::quantity);
    return kit::HookResult::go_on;
  }

  // Numbers of a row without a name pass whatever they are.
  kit::HookResult check_number(std::string_view text, kit::Form& form, data::NumberRange range,
                               std::string_view message) {
    // Lets the user move through a number that was already out of range without being forced to
    // correct it.
    if (!form.current_field_changed_since_entry()) return kit::HookResult::go_on;
    if (data::is_blank_row(row(form.grid_row()))) return kit::HookResult::go_on;
    // The text is judged and not the bound value, which may still be the one from before the
    // typing.
    if (data::in_range(data::typed_number(text), range)) return kit::HookResult::go_on;
    return screen::refuse_with_message_box(form, message);
  }

  const data::Catalogue& catalogue_;
  EquipmentRows& rows_;
  // Must stay declared before grid_: members are initialised in this order, and grid_ refers to
  // the grid that form_ creates.
  kit::Form form_;
  kit::Grid& grid_;
};

}  // namespace

void equipment_editor(kit::Kit& kit, const data::Catalogue& catalogue, EquipmentRows& rows) {
  const screen::PopUpColours pop_up(kit.colours());
  const EquipmentRows backup = rows;
  EquipmentGrid grid(kit, catalogue, rows);
  // Any result other than accepted restores the full array, which also undoes rows the name hook
  // has cleared or filled.
  if (grid.run() != kit::FormResult::accepted) rows = backup;
}

}  // namespace editors
