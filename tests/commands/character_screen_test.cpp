/*
 * Runs the character editing command on a scripted terminal and checks what it draws: the form's
 * text, the place and help line of its fields, the colours, the menu bar and the save hint. A test
 * loads a game, queues keys and probes, and then calls run_command, which plays the queue; a probe
 * sees the screen as the keys before it left it. Locals captured by reference must therefore live
 * until that call returns. The bar comes up first: E opens the form, Escape and y leave it, M ends
 * the command. Rows and columns count from 0, with the form's corner at row 2, column 10.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/edit_characters.h"
#include "commands/session_run.h"
#include "editors/character_editor_fixture.h"
#include "kit/colour_table.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"
#include "support/colour_legend.h"

namespace editors_test {
namespace {

namespace keys = term::keys;

// The colours compared with the bar's own table while it runs and with the standard menus' table
// once the command has ended.
constexpr int kMenuColours[] = {kit::colour::menu_item, kit::colour::current_item, kit::colour::selection_letter};

class CharacterScreen : public CharacterEditorTest {};

// The form as it stands while the bar waits: "J\x81rgen" is code page 437
// for Jürgen.
TEST_F(CharacterScreen, FormShowsEveryFieldAtItsPlace) {
  load(game_of({character("J\x81rgen", "Jo")}));
  std::vector<std::string> form_rows;
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    // Rows 2 to 16 and 59 columns from column 10 take in the whole frame, borders included, but
    // not the shadow.
    for (int row = 2; row <= 16; ++row) form_rows.push_back(t.text(row, 10, 59));
  });
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);

  // Current attributes hold 10 to 16, maximum ones 17 to 23 and the skills 24 to 42, so two of
  // these fields drawn in each other's place would fail the comparison.
  const std::vector<std::string> expected = {
      "┌────────────────────Character Editor─────────────────────┐",
      "│                                                         │",
      "│ Jürgen                   Jo         Age: 31             │",
      "│                                                         │",
      "│ End: 10 / 17     WEdge: 24     Alch : 31     Heal : 37  │",
      "│ Str: 11 / 18     WImp : 25     Relg : 32     Arti : 38  │",
      "│ Agl: 12 / 19     WFll : 26     Virt : 33     Stlth: 39  │",
      "│ Per: 13 / 20     WPol : 27     SpkC : 34     StrWs: 40  │",
      "│ Int: 14 / 21     WThr : 28     SpkL : 35     Ride : 41  │",
      "│ Chr: 15 / 22     WBow : 29     R&W  : 36     WdWse: 42  │",
      "│  DF: 16 / 23     WMsl : 30                              │",
      "│                                                         │",
      "│ Equipment: N    Saints: N   Formula: N                  │",
      "│                                                         │",
      "└─────────────────────────────────────────────────────────┘",
  };
  EXPECT_EQ(form_rows, expected);
}

struct FieldPlace {
  int row;  // of the form's text area
  // First column of the entry itself, past its label, counted from the left edge of the text area
  // inside the border.
  int entry_col;
  const char* help_line;
};

// The 39 fields in cursor order, entries right after their labels.
std::vector<FieldPlace> character_field_places() {
  // Sums give the label's column plus its width: "Age: " starts at 37 and is 5 wide, so the entry
  // is at 42.
  std::vector<FieldPlace> places = {
      {1, 1, "Character's Name."}, {1, 26, "Character's Nick Name."}, {1, 37 + 5, "Character's Age."}};
  // The cursor goes along each row, current value before maximum. The slash stands at column 9,
  // and the maximum follows it and a space, at 11.
  for (int k = 0; k < 7; ++k) {
    places.push_back({3 + k, 1 + 5, "Current Attribute."});
    places.push_back({3 + k, 9 + 2, "Maximum Attribute."});
  }
  // The 19 skills run down three columns of 7, 6 and 6, each starting at row 3. For example k = 12
  // gives row 8 at column 32, and k = 13 starts again at row 3, column 46. The labels are 7 wide,
  // so that last entry is at 53.
  for (int k = 0; k < 19; ++k) {
    const int row = k < 7 ? 3 + k : k < 13 ? k - 4 : k - 10;
    const int col = k < 7 ? 18 : k < 13 ? 32 : 46;
    places.push_back({row, col + 7, ""});
  }
  places.push_back({11, 1 + 11, "Character's Equipment.  Enter 'Y' to edit."});
  places.push_back({11, 17 + 8, "Character's Saints.  Enter 'Y' to edit."});
  places.push_back({11, 29 + 9, "Character's Formulae.  Enter 'Y' to edit."});
  return places;
}

// Tab walks the fields in table order; each shows its own help_line, the
// skills none, and Tab from the last comes back to the name.
TEST_F(CharacterScreen, TabVisitsTheFieldsInOrderWithTheirHelpLines) {
  load(game_of({character("Gerhard")}));
  const std::vector<FieldPlace> places = character_field_places();
  // 3 name and age fields, 14 attributes, 19 skills and 3 Y/N fields. A wrong count would put the
  // wrap to the name at the wrong Tab.
  ASSERT_EQ(places.size(), 39u);
  terminal.type(letter('E'));
  // 40 rounds for 39 fields: n = 39 wraps to place 0, the name.
  for (std::size_t n = 0; n <= places.size(); ++n) {
    const FieldPlace& place = places[n % places.size()];
    // n is copied because the loop is over when the probe runs; place refers to an element of
    // places, which outlives the run.
    terminal.probe([&place, n](const test_support::ScriptedTerminal& t) {
      SCOPED_TRACE("field " + std::to_string(n));
      // 2 + 1 is the form's top row plus its border, 10 + 1 the same for columns: the nick name at
      // entry column 26 is expected at screen column 37.
      EXPECT_EQ(t.cursor().row, 2 + 1 + place.row);
      EXPECT_EQ(t.cursor().col, 10 + 1 + place.entry_col);
      const std::string help(place.help_line);
      // The whole row is compared, padded to 80, so the tail of a longer help line left from the
      // previous field fails; a skill needs a blank row.
      EXPECT_EQ(t.row_text(24), help + std::string(80 - help.size(), ' '));
    });
    terminal.type(keys::tab);
  }
  terminal.type({keys::escape, letter('y'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
}

TEST_F(CharacterScreen, ColoursOfFormLabelsFieldsAndShadow) {
  load(game_of({character("Gerhard")}));
  test_support::Legend legend = test_support::colour_legend(
      kit.colours(), {{'w', screen::colour::form}, {'f', kit::colour::field}, {'#', kit::colour::shadow}});
  // The dot stands for cells nobody has drawn on. The block reaches one cell beyond form and
  // shadow on each side, so colour spilt outside them shows up.
  legend.push_back({'.', term::Cell{}.attr});
  terminal.probe([&legend](const test_support::ScriptedTerminal& t) {
    // Rows 1-18, columns 9-71: the form at rows 2-16, columns 10-68, its
    // title and labels in the form's colour, the fields in theirs, and the
    // shadow two columns wide on the right and one row below.
    EXPECT_EQ(t.colour_block(1, 9, 18, 63, legend),
              "...............................................................\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              ".wwffffffffffffffffffffffffwfffffffffwwwwwwwffwwwwwwwwwwwwww##.\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwwwwwwwwwwwwffwww##.\n"
              ".wwwwwwwffwwwffwwwwwwwwwwwwffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              ".wwwwwwwwwwwwwfwwwwwwwwwwwwfwwwwwwwwwwwwfwwwwwwwwwwwwwwwwwww##.\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              ".wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww##.\n"
              "...###########################################################.\n"
              "...............................................................\n");
  });
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);
}

TEST_F(CharacterScreen, BarRunsInBarColoursAndLeavesStandardOnes) {
  for (bool colour_display : {true, false}) {
    SCOPED_TRACE(colour_display ? "colour" : "monochrome");
    // The kind of display is fixed when the terminal is built, so each round needs its own
    // terminal, kit and program state instead of the fixture's.
    test_support::ScriptedTerminal display(colour_display);
    kit::Kit bar_kit(display);
    screen::apply_screen_settings(bar_kit);
    // The probes below read the bar's help texts from this row.
    bar_kit.message_line().place({24, 0, 1, 80});
    data::ProgramState bar_state(state.paths);
    load(game_of({character("Gerhard")}));
    // load works on the fixture's state, while the command runs on bar_state.
    bar_state.current_game = state.current_game;

    // Both expected tables are built for the same kind of display, so the test checks which set of
    // colours is in force, not particular attributes.
    kit::ColourTable bar(colour_display);
    screen::set_colours(bar, screen::ColourMoment::menu_bar);
    kit::ColourTable standard(colour_display);
    screen::set_colours(standard, screen::ColourMoment::standard_menus);

    display.probe([&](const test_support::ScriptedTerminal& t) {
      for (int colour : kMenuColours) EXPECT_EQ(bar_kit.colours().attr(colour), bar.attr(colour)) << colour;
      test_support::Legend legend = test_support::colour_legend(
          bar, {{'c', kit::colour::current_item}, {'s', kit::colour::selection_letter}, {'m', kit::colour::menu_item}});
      // Added after the item colours: in monochrome it equals menu_item, and the expected row
      // reads m for both.
      legend.push_back({'w', bar_kit.colours().attr(screen::colour::form)});
      EXPECT_EQ(t.text_block(23, 0, 1, 30), " Edit  Next  Print  Main Menu \n");
      // In monochrome the bar's own colour looks like its items.
      EXPECT_EQ(t.colour_block(23, 0, 1, 80, legend),
                colour_display ? "wccccwwsmmmwwsmmmmwwsmmmmmmmm" + std::string(51, 'w') + "\n"
                               : "mccccmmsmmmmmsmmmmmmsmmmmmmmm" + std::string(51, 'm') + "\n");
      EXPECT_EQ(t.text(24, 0, 21), "Edit this character. ");
    });
    display.type(keys::right);
    display.probe([&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 16), "Next Character. "); });
    display.type(keys::right);
    display.probe(
        [&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 22), "Print this Character. "); });
    display.type(keys::right);
    display.probe(
        [&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 25), "Return to the Main Menu. "); });
    display.type(keys::enter);
    commands_test::run_command(bar_kit, bar_state, commands::edit_characters);
    // Keys or probes left over would mean that some of the checks above never ran.
    EXPECT_TRUE(display.script_done());
    for (int colour : kMenuColours) EXPECT_EQ(bar_kit.colours().attr(colour), standard.attr(colour)) << colour;
    // These two cells held the form's top left corner and the E of Edit; both must be back to an
    // untouched cell.
    EXPECT_EQ(bar_kit.screen().image()[2][10], term::Cell{}) << "form taken down";
    EXPECT_EQ(bar_kit.screen().image()[23][1], term::Cell{}) << "bar taken down";
  }
}

// The hint covers the bar while the form runs and gives it back after.
TEST_F(CharacterScreen, SaveHintShowsWhileTheFormRuns) {
  load(game_of({character("Gerhard")}));
  terminal.type(letter('E'));
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(22, 27, 25), "Press the F10 key to save");
    // This is the bar's own row, so the probe after Escape and y shows that the bar's text was
    // restored.
    EXPECT_EQ(t.text(23, 22, 35), "Press the ESC key to ignore changes");
    EXPECT_EQ(t.text(24, 0, 17), "Character's Name.");
  });
  terminal.type({keys::escape, letter('y')});
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(23, 0, 30), " Edit  Next  Print  Main Menu ") << t.dump();
  });
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);
}

}  // namespace
}  // namespace editors_test
