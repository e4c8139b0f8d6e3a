/*
 * Checks how menus move, run actions, open and close levels, and draw themselves. Each test queues
 * keys and probes on a scripted terminal and then calls run(), which works through them in order,
 * so whatever is expected on the screen halfway must be queued before the run starts. The actions
 * append their names to a shared log, which shows afterwards what ran and in which order, while
 * their results decide which levels close. MenuRun sets up three nested menus for nearly all
 * tests; the last test builds its own pair near the bottom of the screen.
 */
#include "kit/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/colour_roles.h"
#include "kit/key_help.h"
#include "kit/kit.h"
#include "support/case_names.h"
#include "support/colour_legend.h"
#include "support/keys.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;

using test_support::letter;

// A top-level menu at row 9, column 35 with a pull-down below its second
// item, and a third level below the pull-down's first item, shaped like the
// program's own menus.
class MenuRun : public test_support::KitTest {
 protected:
  // Within each menu the items begin with different letters, so one letter picks one item; a test
  // that adds an item with a letter already used changes that. The labels are padded to one width,
  // which the screen tests rely on.
  MenuRun() {
    top.set_shadow(true);
    // With Escape switched off here, a run of top is ended by a close_all() result, which is why
    // the scripts finish with q for Quit.
    top.set_escape_closes(false);
    top.add_item(0, 0, "Load  ", "Load help.", record("Load", kit::MenuResult::stay()));
    // The item holds a menu in place of an action, and choosing it opens that menu. It is the same
    // object and no copy: keys added to middle later on work in the pull-down.
    top.add_item(1, 0, "Edit  ", "Edit help.", middle);
    top.add_item(2, 0, "Report", "", record("Report", kit::MenuResult::stay()));
    top.add_item(3, 0, "Xfer  ", "Xfer help.", record("Xfer", kit::MenuResult::stay()));
    top.add_item(4, 0, "Quit  ", "Quit help.", record("Quit", kit::MenuResult::close_all()));

    middle.set_shadow(true);
    middle.add_item(0, 0, "Characters", "Chars help.", record("Characters", kit::MenuResult::stay()));
    middle.add_item(1, 0, "Party     ", "Party help.", record("Party", kit::MenuResult::stay()));
    middle.add_item(2, 0, "Main Menu ", "Back.", record("Main Menu", kit::MenuResult::close_levels(1)));
    middle.add_item(3, 0, "Deeper    ", "", inner);

    // The results differ in how far they close, counted from this third level: 1 leaves middle
    // open, 2 goes back to top, and 9 asks for more levels than there are, yet top stays open.
    inner.add_item(0, 0, "One", "", record("One", kit::MenuResult::close_levels(1)));
    inner.add_item(1, 0, "Two", "", record("Two", kit::MenuResult::close_levels(2)));
    inner.add_item(2, 0, "Below", "", record("Below", kit::MenuResult::close_below_top()));
    inner.add_item(3, 0, "Nine", "", record("Nine", kit::MenuResult::close_levels(9)));
    inner.add_item(4, 0, "All", "", record("All", kit::MenuResult::close_all()));
  }

  kit::MenuAction record(std::string name, kit::MenuResult result) {
    // Name and result are copied into the action, as the parameters are gone when the menu calls
    // it.
    return [this, name, result](kit::Menu&) {
      log.push_back(name);
      return result;
    };
  }

  // The item drawn in the current-item colour in the lowest menu on the
  // screen (the one open deepest here), read at the next wait for a key.
  void expect_current(std::string expected) {
    terminal.probe([this, expected](const test_support::ScriptedTerminal& t) {
      // Looked up when the probe runs, so it follows colours changed during the script.
      const std::uint8_t current = kit.colours().attr(kit::colour::current_item);
      std::string found;
      // The last row is left out, since it holds the message line and no menu item.
      for (int row = 0; row < term::screen_rows - 1; ++row) {
        std::string on_row;
        for (int col = 0; col < term::screen_cols; ++col) {
          if (t.cell(row, col).attr == current) on_row += static_cast<char>(t.cell(row, col).ch);
        }
        // Rows are read downwards and the last match wins. A pull-down in these menus opens below
        // its parent's item, so Characters on row 13 replaces whatever was found higher up, such
        // as Edit on row 11.
        if (!on_row.empty()) found = on_row;
      }
      while (!found.empty() && found.back() == ' ') found.pop_back();
      EXPECT_EQ(found, expected) << t.dump();
    });
  }

  kit::Menu top{kit, {9, 35, kit::kFitItems, kit::kFitItems}, 2, kit::Border::double_line};
  kit::Menu middle{kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, 2, kit::Border::double_line};
  kit::Menu inner{kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, 2, kit::Border::double_line};
  std::vector<std::string> log;
};

TEST_F(MenuRun, CursorKeysMoveAndWrap) {
  expect_current("Load");
  terminal.type(keys::down);
  expect_current("Edit");
  terminal.type(keys::right);
  expect_current("Report");
  // From Report: Up to Edit, Up to Load, then Left past the first item to Quit. Left and Right
  // move as Up and Down do in this single column.
  terminal.type({keys::up, keys::up, keys::left});
  expect_current("Quit");  // wrapped from the first to the last
  terminal.type(keys::down);
  expect_current("Load");  // and from the last to the first
  terminal.type(keys::ctrl_end);
  expect_current("Quit");
  terminal.type(keys::ctrl_home);
  expect_current("Load");
  terminal.type({keys::down, keys::down, keys::enter, letter('q')});
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"Report", "Quit"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(MenuRun, RunStartsAtTheGivenItem) {
  expect_current("Xfer");
  terminal.type(keys::enter);
  terminal.type(letter('Q'));
  // Items count from 0, so 3 is the fourth, Xfer.
  top.run(3);
  EXPECT_EQ(log, (std::vector<std::string>{"Xfer", "Quit"}));
}

TEST_F(MenuRun, LetterRunsTheNextItemWithItWithoutCase) {
  top.add_item(5, 0, "Lore  ", "", record("Lore", kit::MenuResult::stay()));
  // The search starts after the current item and wraps: from Load the first l finds Lore, the next
  // goes round to Load, the third finds Lore again.
  terminal.type({letter('l'), letter('L'), letter('l')});
  expect_current("Lore");
  terminal.type(letter('x'));
  expect_current("Xfer");
  terminal.type(letter('q'));
  top.run();
  EXPECT_EQ(log, (std::vector<std::string>{"Lore", "Load", "Lore", "Xfer", "Quit"}));
}

TEST_F(MenuRun, OtherKeysBeepAndDoNothing) {
  // Home is refused although Ctrl-Home moves to the first item. Three refused keys make the three
  // beeps expected below.
  terminal.type({letter('z'), keys::f2, keys::home});
  expect_current("Load");
  terminal.type(letter('q'));
  top.run();
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>(3, {10, 100})));
  EXPECT_EQ(log, (std::vector<std::string>{"Quit"}));
}

// A key of the menu's own runs its action from any item, as choosing an
// item would, and its result counts as an item's: the run goes on or ends.
TEST_F(MenuRun, AKeyOfItsOwnRunsItsActionAndF1NamesIt) {
  top.add_key(keys::f(9), "F9", "the history", record("History", kit::MenuResult::stay()));
  // The same key as in top but with another action: the menu that is open decides which one runs.
  middle.add_key(keys::f(9), "F9", "leave", record("Leave", kit::MenuResult::close_all()));
  terminal.type({keys::down, keys::f(9)});
  expect_current("Edit");
  terminal.type(kit::help_key);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("F9                     the history"), std::string::npos) << t.dump();
  });
  // Escape closes only the help, so Enter still finds Edit current and opens middle, where F9 now
  // ends the whole run.
  terminal.type({keys::escape, keys::enter, keys::f(9)});
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"History", "Leave"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(MenuRun, EscapeDoesNothingWhenClearedOnTheTopLevel) {
  terminal.type({keys::escape, keys::escape});
  expect_current("Load");
  terminal.type(letter('q'));
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(MenuRun, EscapeEndsATopLevelRunByDefault) {
  middle.set_escape_closes(true);
  terminal.type(keys::escape);
  // Here middle runs by itself, with no parent. Escape gives stay() as the result, and no action
  // has been logged.
  EXPECT_EQ(middle.run(), kit::MenuResult::stay());
  EXPECT_TRUE(log.empty());
}

TEST_F(MenuRun, EscapeAndMainMenuBothLeaveThePullDown) {
  terminal.type(letter('e'));
  expect_current("Characters");
  terminal.type(keys::escape);
  expect_current("Edit");
  // Main Menu closes one level by its result and ends at the same item as Escape did; only this
  // way leaves an entry in the log.
  terminal.type({letter('e'), letter('m')});
  expect_current("Edit");
  terminal.type(letter('q'));
  top.run();
  EXPECT_EQ(log, (std::vector<std::string>{"Main Menu", "Quit"}));
}

TEST_F(MenuRun, CommandsOfThePullDownReturnToIt) {
  terminal.type({letter('e'), letter('c')});
  expect_current("Characters");
  terminal.type(letter('p'));
  expect_current("Party");
  terminal.type({keys::escape, letter('q')});
  top.run();
  EXPECT_EQ(log, (std::vector<std::string>{"Characters", "Party", "Quit"}));
}

TEST_F(MenuRun, PullDownReopensAtTheItemCurrentWhenItClosed) {
  // Down makes Party current before the pull-down closes. Edit stays current in top, so Enter
  // opens the same pull-down again.
  terminal.type({letter('e'), keys::down, keys::escape});
  terminal.type(keys::enter);
  expect_current("Party");
  terminal.type({keys::escape, letter('q')});
  top.run();
}

struct ResultCase {
  const char* name;
  char inner_letter;
  // The item current after the result, on whichever level stays open.
  const char* current_after;
  // When true, no menu is left to look at, and current_after is not used.
  bool run_ended;
  // GoogleTest finds this by argument lookup and shows the case by its name instead of the bytes
  // of the struct.
  friend void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }
};

class ActionResults : public MenuRun, public testing::WithParamInterface<ResultCase> {};

TEST_P(ActionResults, CloseTheRightLevels) {
  const auto& c = GetParam();
  // Opens middle with e and inner with d, so the letter of the case is chosen on the third level.
  terminal.type({letter('e'), letter('d'), letter(c.inner_letter)});
  if (!c.run_ended) {
    expect_current(c.current_after);
    // Escape leaves any pull-down still open and does nothing on the top level.
    terminal.type({keys::escape, keys::escape, letter('q')});
  }
  EXPECT_TRUE(top.run().closes_all());
  // The case's own item is logged first. If the run goes on, Quit comes after it; if All has
  // closed every level, All itself is the last entry.
  EXPECT_EQ(log.back(), c.run_ended ? "All" : "Quit");
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionResults,
                         testing::Values(ResultCase{"one_level", 'O', "Deeper", false},
                                         ResultCase{"two_levels", 'T', "Edit", false},
                                         ResultCase{"below_top", 'B', "Edit", false},
                                         ResultCase{"never_the_top", 'N', "Edit", false},
                                         ResultCase{"every_level", 'A', "", true}),
                         test_support::NamedAfter<&ResultCase::name>{});

TEST_F(MenuRun, ItemColoursAndGeometryOnScreen) {
  // The window's own colour looks like the item colour in a kit without the
  // program's settings, so 'm' stands for both.
  test_support::Legend legend = test_support::colour_legend(
      kit.colours(), {{'c', kit::colour::current_item},
                      {'s', kit::colour::selection_letter},
                      {'m', kit::colour::menu_item},
                      {'#', kit::colour::shadow}});
  // The attribute of a cell that nothing has been drawn on.
  legend.push_back({'.', term::Cell{}.attr});
  // The legend is captured by reference, which holds because the run at the end of this test calls
  // the probe while the legend still exists.
  terminal.probe([&legend](const test_support::ScriptedTerminal& t) {
    // Rows 8-17, columns 34-46: the border at rows 9-15, columns 35-44, the
    // items two columns in, the shadow right and below.
    EXPECT_EQ(t.text_block(8, 34, 10, 13),
              "             \n"
              " ╔════════╗  \n"
              " ║ Load   ║  \n"
              " ║ Edit   ║  \n"
              " ║ Report ║  \n"
              " ║ Xfer   ║  \n"
              " ║ Quit   ║  \n"
              " ╚════════╝  \n"
              "             \n"
              "             \n");
    // Load is current and wholly in its colour, its first letter included; the other items show
    // theirs as s. The shadow is the window's outline moved one row down and two columns right: it
    // begins beside the second row, and below the window at column 37.
    EXPECT_EQ(t.colour_block(8, 34, 10, 13, legend),
              ".............\n"
              ".mmmmmmmmmm..\n"
              ".mmccccccmm##\n"
              ".mmsmmmmmmm##\n"
              ".mmsmmmmmmm##\n"
              ".mmsmmmmmmm##\n"
              ".mmsmmmmmmm##\n"
              ".mmmmmmmmmm##\n"
              "...##########\n"
              ".............\n");
  });
  terminal.type(letter('e'));
  // The frame starts at column 37, right under the E of Edit, and is 14 wide: ten for Characters,
  // two blanks and two border columns. The ═ left of Main Menu is the bottom border of top on row
  // 15, still visible there.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // Below "Edit  ", four items wide enough for "Characters".
    EXPECT_EQ(t.text_block(11, 36, 8, 16),
              " Edit   ║       \n"
              " ╔════════════╗ \n"
              " ║ Characters ║ \n"
              " ║ Party      ║ \n"
              "═║ Main Menu  ║ \n"
              " ║ Deeper     ║ \n"
              " ╚════════════╝ \n"
              "                \n");
  });
  terminal.type({keys::escape, letter('q')});
  top.run();
}

TEST_F(MenuRun, ColoursAreReadWhenTheItemsAreDrawn) {
  top.add_item(5, 0, "Colours", "", [this](kit::Menu&) {
    kit.colours().set(kit::colour::menu_item, {kit::mono::normal, kit::PcColour::blue, kit::PcColour::light_grey});
    return kit::MenuResult::stay();
  });
  terminal.type(letter('c'));
  // Row 10, column 38 is the o of Load: not the current item, as Colours was just chosen, and not
  // the selection letter in column 37. Light grey (7) as background and blue (1) as text make
  // 0x71.
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.cell(10, 38).attr, 0x71); });
  terminal.type(letter('q'));
  top.run();
}

TEST_F(MenuRun, HelpLineOfTheCurrentItemOnTheMessageLine) {
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    // The ten characters of the help and 70 blanks fill all 80 columns; the colour is checked at
    // both ends, as the blanks belong to the line too.
    EXPECT_EQ(t.row_text(24), "Load help." + std::string(70, ' '));
    EXPECT_EQ(t.cell(24, 0).attr, kit.colours().attr(kit::colour::message_line));
    EXPECT_EQ(t.cell(24, 79).attr, kit.colours().attr(kit::colour::message_line));
  });
  terminal.type({keys::down, keys::down});
  // "Report" has no help_line: the message line is off the screen.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.row_text(24), std::string(80, ' '));
    EXPECT_EQ(t.cell(24, 0), term::Cell{});
  });
  terminal.type(letter('q'));
  top.run();
}

TEST_F(MenuRun, TakenDownWhenTheRunEnds) {
  terminal.type(letter('q'));
  top.run();
  terminal.type(keys::enter);
  // The Enter queued after the run reaches read_key, not the menu. Rows 10 and 24 are where Load
  // and the message line stood.
  EXPECT_EQ(kit.read_key(), keys::enter);
  EXPECT_EQ(terminal.row_text(10), std::string(80, ' '));
  EXPECT_EQ(terminal.row_text(24), std::string(80, ' '));
}

}  // namespace

namespace {

TEST(PullDown, MovedUpWhenItDoesNotFitBelow) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  kit::Menu top(kit, {19, 60, kit::kFitItems, kit::kFitItems}, 2, kit::Border::double_line);
  kit::Menu below(kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, 2, kit::Border::double_line);
  for (int row = 0; row < 3; ++row) {
    below.add_item(row, 0, "Alpha", "", [](kit::Menu&) { return kit::MenuResult::stay(); });
  }
  top.add_item(0, 0, "Open", "", below);
  top.set_escape_closes(true);

  // "Open" stands at row 20, columns 62-65: five rows from row 21 would pass
  // the bottom, so the menu ends on row 24 and starts right after the text.
  terminal.type(term::keys::enter);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // The frame's top left and bottom right corners. Three items and two borders make five rows,
    // so rows 20 to 24; the label of five, two blanks and two borders make nine columns, 66 to 74.
    // Starting at column 66 keeps Open in view, as row 20 is its own row.
    EXPECT_EQ(t.cell(20, 66).ch, 0xC9) << t.dump();
    EXPECT_EQ(t.cell(24, 74).ch, 0xBC);
    EXPECT_EQ(t.text(21, 68, 5), "Alpha");
  });
  terminal.type({term::keys::escape, term::keys::escape});
  EXPECT_EQ(top.run(), kit::MenuResult::stay());
  // The place worked out on opening can still be read after the menu has closed.
  EXPECT_EQ(below.outer(), (kit::Rect{20, 66, 5, 9}));
}

}  // namespace
