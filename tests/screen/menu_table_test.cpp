/*
 * Checks that add_entries turns a table of rows into working menu items, with their places, help
 * lines, actions and a sub-menu. Keys and probes are queued on the scripted terminal first;
 * menu.run() then takes them in order, so a probe sees the screen as the keys before it left it.
 */
#include "screen/menu_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "screen/screen_settings.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;

using test_support::letter;

// A table with an action, a sub-menu and a way out: the rows become the
// menu's items in order, at their places, with their help lines.
TEST(MenuTable, EveryRowBecomesAnItemInTableOrder) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  screen::apply_screen_settings(kit);
  kit.message_line().place({24, 0, 1, 80});
  std::vector<std::string> log;
  kit::Menu sub_menu(kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, 0,
                     kit::Border::double_line);
  const screen::MenuEntry sub_entries[] = {
      {0, 0, "Inner", "Inner help.",
       [&log](kit::Menu&) {
         log.push_back("Inner");
         // Closes the sub-menu alone, so the q typed after it reaches the main menu and picks
         // Quit.
         return kit::MenuResult::close_levels(1);
       }},
  };
  screen::add_entries(sub_menu, sub_entries);
  kit::Menu menu(kit, {9, 35, kit::kFitItems, kit::kFitItems}, 0, kit::Border::double_line);
  const screen::MenuEntry entries[] = {
      {0, 0, "Load  ", "Load help.",
       [&log](kit::Menu&) {
         log.push_back("Load");
         return kit::MenuResult::stay();
       }},
      {1, 0, "Edit  ", "Edit help.", &sub_menu},
      {2, 0, "Quit  ", "Quit help.", [](kit::Menu&) { return kit::MenuResult::close_all(); }},
  };
  screen::add_entries(menu, entries);
  ASSERT_EQ(menu.item_count(), 3);

  // The menu's corner is at row 9, column 35; the items start one row down and two columns in, at
  // 10, 37.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(10, 37, 6), "Load  ") << t.dump();
    EXPECT_EQ(t.text(11, 37, 6), "Edit  ");
    EXPECT_EQ(t.text(12, 37, 6), "Quit  ");
    EXPECT_EQ(t.text(24, 0, 10), "Load help.");
  });
  // Load returns stay(), so the e is still read by the main menu and opens the sub-menu with Inner
  // current.
  terminal.type(letter('l'));
  terminal.type(letter('e'));
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 11), "Inner help.") << t.dump(); });
  terminal.type({keys::enter, letter('q')});
  menu.run(0);
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "Inner"}));
}

}  // namespace
