/*
 * Builds the character form by adding fields at fixed rows and columns, each bound to a value in
 * the edit buffers. Attributes and skills are placed by loops from their index, while the other
 * fields have their places written out. Three yes/no fields on row 11 carry exit hooks that call
 * the sub-screens passed in. Nothing here reads or writes a game file.
 */
#include "editors/character_form.h"

#include <cstddef>
#include <string>

#include "data/character_labels.h"
#include "data/edit_buffers.h"
#include "editors/editor_form.h"
#include "kit/form.h"

namespace editors {
namespace {

constexpr kit::Rect kFormRect{2, 10, 15, 59};
constexpr std::string_view kTitle = "Character Editor";
constexpr std::string_view kTwoDigits = "UU";
constexpr std::string_view kYesNo = "!";

// The three columns of skills: first skill, row of the first, label column.
struct SkillColumn {
  // The column runs from this skill up to the one before the next entry's first_skill; the last
  // entry takes all that remain.
  int first_skill;
  int first_row;
  int col;
};
// Must stay in rising order of first_skill, as add_skills relies on it. Skills 0 to 6 stand at
// column 18, 7 to 12 at column 32, and the rest at column 46.
constexpr SkillColumn kSkillColumns[] = {{0, 3, 18}, {7, 3, 32}, {13, 3, 46}};

void add_name_and_age(kit::Form& form, data::EditBuffers& buffers) {
  form.add_field(1, 1, "", std::string(data::name_width, 'X'), kit::bind_text(buffers.edit_name))
      .set_help_line("Character's Name.");
  form.add_field(1, 26, "", std::string(data::nickname_width, 'X'), kit::bind_text(buffers.edit_nickname))
      .set_help_line("Character's Nick Name.");
  form.add_field(1, 37, "Age: ", kTwoDigits, kit::bind_number(buffers.edit_age)).set_help_line("Character's Age.");
}

void add_attributes(kit::Form& form, data::EditBuffers& buffers) {
  for (std::size_t k = 0; k < data::attribute_count; ++k) {
    // The current and the maximum value of attribute k share a row: k = 2 puts both on row 5, at
    // columns 1 and 9.
    const int row = 3 + static_cast<int>(k);
    form.add_field(row, 1, data::attribute_label(k), kTwoDigits, kit::bind_number(buffers.edit_current()[k]))
        .set_help_line("Current Attribute.");
    form.add_field(row, 9, "/ ", kTwoDigits, kit::bind_number(buffers.edit_maximum()[k]))
        .set_help_line("Maximum Attribute.");
  }
}

void add_skills(kit::Form& form, data::EditBuffers& buffers) {
  for (std::size_t k = 0; k < data::skill_count; ++k) {
    const int skill = static_cast<int>(k);
    SkillColumn column = kSkillColumns[0];
    // No break here: the last entry that starts at or before the skill wins. Skill 9 passes 0 and
    // 7 but not 13, so it gets the second column.
    for (const SkillColumn& c : kSkillColumns) {
      if (skill >= c.first_skill) column = c;
    }
    // The row counts from the column's own first skill: skill 9 lands on row 3 + 9 - 7 = 5.
    form.add_field(column.first_row + skill - column.first_skill, column.col, data::skill_label(k), kTwoDigits,
                   kit::bind_number(buffers.edit_skills()[k]));
  }
}

// Leaving the field with Y in it, stored or not, opens the sub-screen; the
// field keeps its Y, so leaving it again opens the sub-screen again. The
// field is the one the hook runs for, so no field number is kept by hand.
kit::ExitHook open_when_yes(const std::function<void()>& subscreen) {
  // The function is held by reference, not copied, so it must live as long as the hook. An empty
  // one is tested for because calling it would throw.
  return [&subscreen](kit::Form& form) {
    if (form.yes_no_value(form.current_item()) == 1 && subscreen) subscreen();
    return kit::HookResult::go_on;
  };
}

// Each hook refers to a member of `subscreens` itself, so a temporary passed here would leave the
// hooks dangling.
void add_subscreen_fields(kit::Form& form, data::EditBuffers& buffers, const CharacterSubscreens& subscreens) {
  form.add_field(11, 1, "Equipment: ", kYesNo, kit::bind_yes_no(buffers.open_equipment))
      .set_help_line("Character's Equipment.  Enter 'Y' to edit.")
      .set_exit_hook(open_when_yes(subscreens.equipment));
  form.add_field(11, 17, "Saints: ", kYesNo, kit::bind_yes_no(buffers.open_saints))
      .set_help_line("Character's Saints.  Enter 'Y' to edit.")
      .set_exit_hook(open_when_yes(subscreens.saints));
  form.add_field(11, 29, "Formula: ", kYesNo, kit::bind_yes_no(buffers.open_formulae))
      .set_help_line("Character's Formulae.  Enter 'Y' to edit.")
      .set_exit_hook(open_when_yes(subscreens.formulae));
}

}  // namespace

std::unique_ptr<kit::Form> make_character_form(kit::Kit& kit, data::EditBuffers& buffers,
                                               const CharacterSubscreens& subscreens) {
  auto form = make_editor_form(kit, kFormRect, kTitle);
  add_name_and_age(*form, buffers);
  add_attributes(*form, buffers);
  add_skills(*form, buffers);
  add_subscreen_fields(*form, buffers, subscreens);
  return form;
}

}  // namespace editors
