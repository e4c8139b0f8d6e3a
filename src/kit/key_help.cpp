/*
 * Builds the rows and notes that tell which keys work, and shows them in a box that waits for
 * Escape. The help of a form is derived from its key set, so a rebound key shows up by itself;
 * that of menus and list windows is fixed text, to be kept in step with their key loops by hand.
 * The builders only return text. Callers hand it to show_key_help, which does the drawing and key
 * reading.
 */
#include "kit/key_help.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "kit/colour_roles.h"
#include "kit/form_options.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "term/screen_image.h"

namespace kit {
namespace {

constexpr std::string_view kCloseLine = "Press ESCape to Continue....";
constexpr std::size_t kGap = 2;

struct FieldHelp {
  // The list refers to an array that lives as long as the table, because the table is initialised
  // in one go at namespace scope. A list assigned later from braces would dangle.
  std::initializer_list<FieldCommand> commands;
  std::string_view action;
};

using C = FieldCommand;
// The order here is the order of the help rows. Commands grouped in one entry share a row, their
// keys joined in the order listed.
const FieldHelp kFieldHelp[] = {
    {{C::next_field}, "next field"},
    {{C::previous_field}, "previous field"},
    {{C::up, C::down}, "field above or below"},
    {{C::page_up, C::page_down}, "a page up or down"},
    {{C::first_field, C::last_field}, "first or last field"},
    {{C::left, C::right, C::home, C::end}, "move in the field"},
    {{C::toggle_insert}, "insert or overwrite"},
    {{C::delete_char, C::backspace}, "delete a character"},
    {{C::blank_to_end}, "blank to the end of the field"},
    {{C::blank_field}, "blank the field"},
    {{C::restore}, "restore the field"},
    {{C::choice_list}, "list of choices"},
    {{C::accept}, "accept the form"},
    {{C::abandon}, "leave the form"},
};

// F10 with the Alt key that stands in for it where the terminal keeps F10
// for its menu.
std::string key_names(const std::vector<term::Key>& keys) {
  std::string names;
  for (const term::Key key : keys) {
    if (!names.empty()) names += ", ";
    names += term::key_name(key);
    if (key == term::keys::f10) names += " (Alt+0)";
  }
  return names;
}

bool can_do(FieldCommand command, FormAbilities abilities) {
  if (command == C::page_up || command == C::page_down) return abilities.pages;
  if (command == C::choice_list) return abilities.lists;
  return true;
}

}  // namespace

std::vector<KeyHelpRow> field_key_help(const KeySet& keys, FormAbilities abilities) {
  std::vector<KeyHelpRow> rows;
  for (const FieldHelp& help : kFieldHelp) {
    // Only the first command of an entry is tested, so an entry needs at least one command, and
    // all its commands must depend on the same ability.
    if (!can_do(*help.commands.begin(), abilities)) continue;
    std::vector<term::Key> bound;
    for (const FieldCommand command : help.commands) {
      for (const term::Key key : keys.keys_for(command)) bound.push_back(key);
    }
    if (!bound.empty()) rows.push_back({key_names(bound), std::string(help.action)});
  }
  return rows;
}

std::vector<std::string> field_key_notes(const KeySet& keys, unsigned options) {
  std::vector<std::string> notes;
  if (options & form_option::auto_skip) notes.emplace_back("A field typed full moves on to the next by itself.");
  const std::vector<term::Key> blank_field = keys.keys_for(C::blank_field);
  const std::vector<term::Key> blank_to_end = keys.keys_for(C::blank_to_end);
  std::string blanking;
  if (!blank_field.empty()) blanking = key_names(blank_field);
  if (!blank_to_end.empty()) {
    // With key A for the whole field and B for its end this gives "A (B from the cursor)", with B
    // alone "B from the cursor". Both tests of blanking see it as it was before the append, since
    // the right side is worked out first.
    blanking +=
        (blanking.empty() ? "" : " (") + key_names(blank_to_end) + " from the cursor" + (blanking.empty() ? "" : ")");
  }
  if (!blanking.empty()) notes.push_back("To type a shorter value, blank the old first: " + blanking + ".");
  return notes;
}

std::vector<KeyHelpRow> menu_key_help(bool escape_closes) {
  std::vector<KeyHelpRow> rows = {
      {"a highlighted letter", "choose its item"},
      {"Up, Down, Left, Right", "move between the items"},
      {"Ctrl-Home, Ctrl-End", "first or last item"},
      {"Enter", "choose the current item"},
  };
  if (escape_closes) rows.push_back({"Escape", "close the menu"});
  return rows;
}

std::vector<KeyHelpRow> choice_list_key_help() { return list_window_key_help("take the current row", "close the list"); }

std::vector<KeyHelpRow> list_window_key_help(std::string_view enter_does, std::string_view escape_does) {
  return {
      {"Up, Down", "move in the list"},
      {"PgUp, PgDn", "a page up or down"},
      {"Home, End", "first or last row"},
      {"letters and digits", "go to the row that begins so"},
      {"Backspace", "take the last one typed back"},
      {"Enter", std::string(enter_does)},
      {"Escape", std::string(escape_does)},
  };
}

void show_key_help(Kit& kit, const std::vector<KeyHelpRow>& rows, const std::vector<std::string>& notes) {
  std::size_t keys_width = 0, action_width = 0, notes_width = 0;
  for (const KeyHelpRow& row : rows) {
    keys_width = std::max(keys_width, row.keys.size());
    action_width = std::max(action_width, row.action.size());
  }
  for (const std::string& note : notes) notes_width = std::max(notes_width, note.size());
  // The widest of rows, notes and closing line, plus a blank column on each side. A keys column of
  // 18 and actions of 28 need 18 + 2 + 28 = 48; a note of 58 wins over that, so inner is 60 and
  // the box 62 with its frame.
  const int inner = static_cast<int>(std::max({keys_width + kGap + action_width, notes_width, kCloseLine.size()})) + 2;
  // The notes after a blank line of their own.
  const int notes_rows = notes.empty() ? 0 : static_cast<int>(notes.size()) + 1;
  // The 4 are two frame rows, a blank row and the closing line. Seven rows and one note give 7 + 2
  // + 4 = 13.
  const int height = static_cast<int>(rows.size()) + notes_rows + 4;
  Window box(kit, {(term::screen_rows - 1 - height) / 2, (term::screen_cols - inner - 2) / 2, height, inner + 2},
             colour::message_line, Border::double_line);
  box.set_shadow();
  box.show();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line = rows[i].keys;
    line.resize(keys_width + kGap, ' ');
    box.write(static_cast<int>(i), 1, line + rows[i].action, colour::message_line);
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    box.write(static_cast<int>(rows.size() + 1 + i), 1, notes[i], colour::message_line);
  }
  box.write_centred(static_cast<int>(rows.size()) + notes_rows + 1, kCloseLine, colour::message_line);

  // A copy, taken before hide_cursor changes the shape, so that the old shape can be put back at
  // the end.
  const term::CursorState cursor = kit.cursor();
  kit.hide_cursor();
  // Reading a key also brings the box to the terminal, so no separate present is needed.
  while (kit.read_key() != term::keys::escape) {
  }
  box.hide();
  kit.place_cursor(cursor.row, cursor.col, cursor.shape);
}

}  // namespace kit
