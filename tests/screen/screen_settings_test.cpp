/*
 * Checks what apply_screen_settings leaves in a new kit: the colours on both kinds of display, the
 * help for the field keys, and the defaults that forms start from. Each test builds its own
 * terminal and kit, so no setting carries over from one to the next.
 */
#include "screen/screen_settings.h"

#include <gtest/gtest.h>

#include "kit/form_options.h"
#include "kit/key_help.h"
#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;
using kit::FieldCommand;

// One colour role with the attribute it must have on a colour display and on a monochrome one.
struct ColourCase {
  int colour;
  std::uint8_t colour_attr;
  std::uint8_t mono_attr;
};

TEST(ApplyScreenSettings, ColourTable) {
  // On monochrome only the message box stands apart, with 0x70 where the other five roles share
  // 0x07.
  const ColourCase cases[] = {{kit::colour::display_only_field, 0x78, 0x07},
                              {kit::colour::shadow, 0x08, 0x07},
                              {screen::colour::form, 0x78, 0x07},
                              {kit::colour::field, 0x70, 0x07},
                              {kit::colour::current_field, 0x07, 0x07},
                              {screen::colour::message_box, 0x4F, 0x70}};
  for (bool colour_display : {true, false}) {
    test_support::ScriptedTerminal terminal(colour_display);
    kit::Kit kit(terminal);
    // Read before the settings are applied: on a colour display the form role goes from 0x03 here
    // to 0x78 in the loop below, which shows that the call made the change.
    EXPECT_EQ(kit.colours().attr(screen::colour::form), colour_display ? 0x03 : 0x07);
    screen::apply_screen_settings(kit);
    for (const auto& c : cases) {
      EXPECT_EQ(kit.colours().attr(c.colour), colour_display ? c.colour_attr : c.mono_attr)
          << "colour " << c.colour << (colour_display ? " on colour" : " on monochrome");
    }
  }
}

// What F1 shows in the program's forms.
TEST(ApplyScreenSettings, FieldKeyHelpNamesTheProgramsKeys) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  screen::apply_screen_settings(kit);
  const std::vector<kit::KeyHelpRow> expected = {
      {"Enter, Tab, F8", "next field"},
      {"Shift-Tab, F7", "previous field"},
      {"Up, Down", "field above or below"},
      {"PgUp, PgDn", "a page up or down"},
      {"Ctrl-Home, Ctrl-End", "first or last field"},
      {"Left, Right, Home, End", "move in the field"},
      {"Ins", "insert or overwrite"},
      {"Del, Backspace", "delete a character"},
      {"Ctrl-Y", "blank to the end of the field"},
      {"F6", "blank the field"},
      {"Shift-F3", "restore the field"},
      {"F2", "list of choices"},
      {"F10 (Alt+0)", "accept the form"},
      {"Escape", "leave the form"},
  };
  // Whole lists are compared, so the wording, the grouping of keys and the order of the rows all
  // count. Fields and grids must give the same help; a key bound in only one of the two sets would
  // make them differ.
  EXPECT_EQ(kit::field_key_help(kit.form_defaults().field_keys, {.pages = true, .lists = true}), expected);
  EXPECT_EQ(kit::field_key_help(kit.form_defaults().grid_keys, {.pages = true, .lists = true}), expected);
}

TEST(ApplyScreenSettings, KeysOptionsAndLetters) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  screen::apply_screen_settings(kit);
  const kit::FormDefaults& defaults = kit.form_defaults();
  // Looks the keys up as commands, where the test above compares only the help text. Both sets
  // must agree, so that a key means the same in a field and in a grid.
  for (const kit::KeySet* set : {&defaults.field_keys, &defaults.grid_keys}) {
    EXPECT_EQ(set->command(keys::f10), FieldCommand::accept);
    EXPECT_EQ(set->command(keys::end), FieldCommand::end);
    EXPECT_EQ(set->command(keys::f2), FieldCommand::choice_list);
    EXPECT_EQ(set->command(keys::escape), FieldCommand::abandon);
  }
  EXPECT_EQ(defaults.options, kit::standard_form_options);
  EXPECT_TRUE(defaults.keep_trailing_blanks);
  EXPECT_EQ(defaults.yes_letter, 'Y');
  EXPECT_EQ(defaults.no_letter, 'N');
}

}  // namespace
