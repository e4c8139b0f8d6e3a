// Clicks and the wheel in menus, forms, grids, pages and choice lists.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "kit/choice_list.h"
#include "kit/menu.h"
#include "platform/text_list.h"
#include "support/frame_cells.h"
#include "support/keys.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;
using test_support::clicks_on_frame;
using test_support::letter;

void type_all(test_support::ScriptedTerminal& terminal, const std::vector<term::Key>& keys) {
  for (const term::Key& key : keys) terminal.type(key);
}

term::Key click(int row, int col) { return term::Key::mouse(k::click, row, col); }
term::Key wheel_up(int row = 0, int col = 0) { return term::Key::mouse(k::wheel_up, row, col); }
term::Key wheel_down(int row = 0, int col = 0) { return term::Key::mouse(k::wheel_down, row, col); }

// The top-level menu at row 9, column 35 and its pull-down below "Edit",
// as the program's main menu has them:
//   row 10..14, columns 37..42: Load, Edit, Report, Xfer, Quit
//   row 13..16, columns 39..48 (with Edit's pull-down open): Characters,
//   Party, Main Menu, Deeper
struct MouseMenu : FormFixture {
  MouseMenu() {
    top.set_escape_closes(false);
    top.add_item(0, 0, "Load  ", "", record("Load", kit::MenuResult::stay()));
    top.add_item(1, 0, "Edit  ", "", middle);
    top.add_item(2, 0, "Report", "", record("Report", kit::MenuResult::stay()));
    top.add_item(3, 0, "Xfer  ", "", record("Xfer", kit::MenuResult::stay()));
    top.add_item(4, 0, "Quit  ", "", record("Quit", kit::MenuResult::close_all()));
    middle.add_item(0, 0, "Characters", "", record("Characters", kit::MenuResult::stay()));
    middle.add_item(1, 0, "Party     ", "", record("Party", kit::MenuResult::stay()));
    middle.add_item(2, 0, "Main Menu ", "", record("Main Menu", kit::MenuResult::close_levels(1)));
    middle.add_item(3, 0, "Deeper    ", "", record("Deeper", kit::MenuResult::stay()));
  }
  kit::MenuAction record(std::string name, kit::MenuResult result) {
    return [this, name, result](kit::Menu&) {
      log.push_back(name);
      return result;
    };
  }
  kit::Menu top{kit, {9, 35, kit::kFitItems, kit::kFitItems}, 2, Border::double_line};
  kit::Menu middle{kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, 2, Border::double_line};
  std::vector<std::string> log;
};

TEST_F(MouseMenu, AClickOnAnItemChoosesItAndOneBesideTheItemsDoesNothing) {
  terminal.type({click(10, 37), click(12, 42), click(9, 37), click(12, 36), click(12, 43), wheel_down(12, 38)});
  terminal.type(click(14, 40));
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "Report", "Quit"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(MouseMenu, AClickOnThePullDownsItemChoosesItAndOneBesideItClosesIt) {
  terminal.type({click(11, 38), click(14, 48)});
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.text(14, 39, 5), "Party") << t.dump(); });
  // On the top-level item beside the pull-down: the pull-down closes and
  // the item is chosen.
  terminal.type(click(10, 37));
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.text(14, 37, 6), "Quit  ") << t.dump(); });
  // On nothing at all: the pull-down closes, and that is all.
  terminal.type({click(11, 37), click(0, 0)});
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.text(14, 37, 6), "Quit  ") << t.dump(); });
  terminal.type(click(14, 37));
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"Party", "Load", "Quit"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

// The pull-down's frame and shadow lie over the top-level menu's items
// (Report, Xfer and Quit): a click there is the pull-down's and does
// nothing, and the pull-down stays open.
TEST_F(MouseMenu, AClickOnThePullDownsFrameOrShadowDoesNothing) {
  middle.set_shadow(true);
  // One run to learn where the pull-down opens.
  terminal.type({click(11, 38), k::escape, click(14, 37)});
  top.run();
  log.clear();
  const kit::Rect outer = middle.outer();
  const std::vector<term::Key> clicks = clicks_on_frame(outer, true);
  ASSERT_EQ(clicks.size(), std::size_t(2 * outer.cols + 2 * (outer.rows - 2) + 2 * outer.rows + outer.cols - 2));

  terminal.type(click(11, 38));
  type_all(terminal, clicks);
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.text(outer.row + 1, outer.col + 2, 10), "Characters") << t.dump(); });
  terminal.type({k::escape, click(14, 37)});
  EXPECT_TRUE(top.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"Quit"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

// A bar of one row (the character editor's), run over a form that is shown
// but not running: a click beside the bar's items, on the form below
// included, does nothing.
TEST_F(MouseMenu, AClickBesideABarsItemsDoesNothing) {
  Form below{kit, {3, 10, 8, 40}, 1, Border::single};
  char name[6] = "aaaaa";
  below.add_field(1, 1, "A: ", "XXXXX", kit::bind_text(name));
  below.show();
  kit::Menu bar{kit, {24, 0, 1, 80}, 2, Border::none};
  bar.add_item(0, 1, "Edit", "", record("Edit", kit::MenuResult::stay()));
  bar.add_item(0, 7, "Main Menu", "", record("Main Menu", kit::MenuResult::close_all()));
  std::vector<term::Key> clicks = clicks_on_frame(below.window().outer(), false);
  for (int col : {0, 5, 6, 16, 79}) clicks.push_back(click(24, col));
  clicks.push_back(click(5, 15));
  type_all(terminal, clicks);
  terminal.type(click(24, 8));
  EXPECT_TRUE(bar.run().closes_all());
  EXPECT_EQ(log, (std::vector<std::string>{"Main Menu"}));
  EXPECT_EQ(std::string(name), "aaaaa");
}

// Window at (2, 10), single border: the text area starts at (3, 11).
// Fields: "A: " at page (0, 1), entry at screen (3, 15), width 5; "B: " at
// (2, 1), screen (5, 15); "C: " at (2, 20), screen (5, 34), display only;
// "D: " at (4, 1), screen (7, 15).
struct MouseForm : FormFixture {
  MouseForm() {
    form.add_field(0, 1, "A: ", "XXXXX", kit::bind_text(a)).set_exit_hook([this](Form&) {
      log.push_back("left A");
      return kit::HookResult::go_on;
    });
    form.add_field(2, 1, "B: ", "XXXXX", kit::bind_text(b))
        .set_validation_hook([this](std::string_view text, std::string_view, Form&) {
          log.push_back("checked B");
          return text.starts_with("bad") ? kit::HookResult::reject : kit::HookResult::go_on;
        });
    form.add_field(2, 20, "C: ", "XXXXX", kit::bind_text(c)).set_display_only();
    form.add_field(4, 1, "D: ", "XXXXX", kit::bind_text(d));
  }
  Form form{kit, {2, 10, 10, 40}, 1, Border::single};
  char a[6] = "aaaaa";
  char b[6] = "bbbbb";
  char c[6] = "ccccc";
  char d[6] = "ddddd";
  std::vector<std::string> log;
};

TEST_F(MouseForm, AClickOnAFieldGoesThereAsTheKeysWouldAndPutsTheCursorWhereClicked) {
  terminal.type(click(7, 17));
  terminal.probe([&](const auto&) {
    check_cursor(7, 17);
    EXPECT_EQ(log, (std::vector<std::string>{"left A"}));
    EXPECT_TRUE(all_attr(7, 15, 5, kit::colour::current_field));
    EXPECT_TRUE(all_attr(3, 15, 5, kit::colour::field));
  });
  // Within the field it only moves the cursor; typing goes there.
  terminal.type({click(7, 18), letter('x')});
  terminal.probe([&](const auto&) { EXPECT_EQ(text(7, 15, 5), "dddxd"); });
  // Beside every field, on a label, on a display-only field: nothing.
  terminal.type({click(7, 14), click(7, 20), click(5, 12), click(5, 35), click(1, 15), click(20, 15)});
  terminal.probe([&](const auto&) { check_cursor(7, 19); });
  terminal.type({k::f10, letter('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(d, "dddxd");
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(MouseForm, AFieldThatRefusesToBeLeftKeepsTheCursorAfterAClick) {
  terminal.type({click(5, 15), k::f6});
  terminal.type_text("bad");
  terminal.type(click(3, 18));
  terminal.probe([&](const auto& t) {
    check_cursor(5, 15);
    EXPECT_NE(t.row_text(24).find("Invalid entry"), std::string::npos) << t.dump();
  });
  terminal.type({k::f6, click(3, 18)});
  terminal.probe([&](const auto&) { check_cursor(3, 18); });
  terminal.type({k::escape, letter('y')});
  form.show_run_take_down();
  EXPECT_EQ(log, (std::vector<std::string>{"left A", "checked B", "checked B", "left A"}));
}

TEST_F(MouseForm, AClickOnTheFormsFrameOrShadowDoesNothing) {
  form.window().set_shadow();
  type_all(terminal, clicks_on_frame(form.window().outer(), true));
  terminal.probe([&](const auto&) {
    check_cursor(3, 15);
    EXPECT_TRUE(log.empty());
  });
  terminal.type({k::escape, letter('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  EXPECT_TRUE(terminal.beeps().empty());
}

// A line given a key takes a click as that key, on its cells only.
TEST_F(MouseForm, AClickOnALineGivenAKeyIsThatKey) {
  form.add_click_key({22, 27, 1, 25}, k::f10);
  form.add_click_key({23, 22, 1, 35}, k::escape);
  terminal.type({click(5, 15), k::f6});
  terminal.type_text("new");
  terminal.type({click(22, 26), click(22, 52), click(21, 30), click(24, 30)});
  terminal.probe([&](const auto&) { check_cursor(5, 18); });
  terminal.type({click(22, 27), letter('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(b, "new  ");

  terminal.type({click(5, 15), k::f6, click(23, 56), letter('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  EXPECT_STREQ(b, "new  ");
}

TEST_F(MouseForm, TheWheelDoesNothingOnAFormThatDoesNotScroll) {
  terminal.type({wheel_down(), wheel_up()});
  terminal.probe([&](const auto&) { check_cursor(3, 15); });
  terminal.type({k::escape, letter('y')});
  form.show_run_take_down();
  // Only Escape left the field.
  EXPECT_EQ(log, (std::vector<std::string>{"left A"}));
  EXPECT_TRUE(terminal.beeps().empty());
}

// A grid of 20 rows, 5 on show, at text-area (1, 1) of a window at (2, 10):
// its rows on screen rows 4 to 8, column 12, width 4.
struct MouseGrid : FormFixture {
  MouseGrid() {
    for (int i = 0; i < 20; ++i) std::snprintf(names[static_cast<std::size_t>(i)].data(), 5, "r%d", i);
    grid.add_column(0, "XXXX", [this](int row) { return kit::bind_text(names.at(static_cast<std::size_t>(row))); });
  }
  Form form{kit, {2, 10, 10, 40}, 1, Border::single};
  kit::Grid& grid = form.add_grid({1, 1, 5, 4}, 1, 20);
  std::array<std::array<char, 5>, 20> names{};
};

TEST_F(MouseGrid, TheWheelScrollsTheRowsAndTheCursorMovesWithThem) {
  terminal.type(click(6, 12));
  terminal.probe([&](const auto&) { check_cursor(6, 12); });
  terminal.type(wheel_down());
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 4), "r3  ");
    EXPECT_EQ(form.grid_row(), 5);
    check_cursor(6, 12);
  });
  terminal.type({wheel_down(), wheel_down(), wheel_down(), wheel_down()});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 4), "r15 ");
    EXPECT_EQ(form.grid_row(), 17);
  });
  // At the end the rows stay, and the cursor goes on to the last.
  terminal.type(wheel_down());
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 4), "r15 ");
    EXPECT_EQ(form.grid_row(), 19);
    check_cursor(8, 12);
  });
  terminal.type(wheel_up());
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 4), "r12 ");
    EXPECT_EQ(form.grid_row(), 16);
  });
  // A click on a row shown takes the cursor to that row.
  terminal.type(click(4, 13));
  terminal.probe([&](const auto&) {
    EXPECT_EQ(form.grid_row(), 12);
    check_cursor(4, 13);
  });
  terminal.type({k::escape, letter('y')});
  form.show_run_take_down();
  EXPECT_TRUE(terminal.beeps().empty());
}

// Twenty yes/no fields, one a row, on a page taller than the window's five
// rows of text, like the saints list.
struct MousePage : FormFixture {
  MousePage() {
    for (int i = 0; i < 20; ++i) {
      form.add_field(i, 1, "Saint " + std::to_string(i) + (i < 10 ? " " : ""), "!",
                     kit::bind_yes_no(flags.at(static_cast<std::size_t>(i))));
    }
  }
  Form form{kit, {2, 10, 7, 30}, 1, Border::double_line, kit::PageSize{20, 30}};
  std::array<std::uint8_t, 20> flags{};
};

TEST_F(MousePage, TheWheelScrollsThePageAndTheCursorMovesWithIt) {
  terminal.type({click(4, 20), wheel_down()});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(3, 12, 8), "Saint 3 ");
    EXPECT_EQ(form.current_item(), 4);
    check_cursor(4, 20);
  });
  terminal.type({wheel_down(), wheel_down(), wheel_down(), wheel_down(), wheel_down()});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(3, 12, 8), "Saint 15");
    EXPECT_EQ(form.current_item(), 19);
    check_cursor(7, 20);
  });
  terminal.type(wheel_up());
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(3, 12, 8), "Saint 12");
    EXPECT_EQ(form.current_item(), 16);
  });
  terminal.type({k::escape, letter('y')});
  form.show_run_take_down();
  EXPECT_TRUE(terminal.beeps().empty());
}

platform::TextList numbered_rows(int count) {
  platform::TextList list(count, 8);
  for (int i = 0; i < count; ++i) list.append("row " + std::to_string(i));
  return list;
}

TEST_F(FormFixture, AClickOnAChoiceListRowTakesIt) {
  const platform::TextList list = numbered_rows(4);
  const kit::Rect place = kit::choice_list_place(list, 2, 10, 8);
  // Beside the rows (the border, the blank below the last): nothing.
  terminal.type({click(place.row, place.col + 2), click(place.row + 1, place.col), wheel_up()});
  terminal.type(click(place.row + 3, place.col + 5));
  EXPECT_EQ(kit::run_choice_list(kit, list, 2, 10, 8), "row 2   ");
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(FormFixture, AClickOnAChoiceListsFrameTakesNothing) {
  const platform::TextList list = numbered_rows(4);
  type_all(terminal, clicks_on_frame(kit::choice_list_place(list, 2, 10, 8), false));
  terminal.type(k::escape);
  EXPECT_EQ(kit::run_choice_list(kit, list, 2, 10, 8), std::nullopt);
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(FormFixture, TheWheelScrollsAChoiceList) {
  const platform::TextList list = numbered_rows(30);
  const kit::Rect place = kit::choice_list_place(list, 2, 10, 8);
  const int visible = place.rows - 2;
  ASSERT_LT(visible, 30);
  terminal.type({wheel_down(), wheel_down()});
  terminal.probe([&](const auto&) { EXPECT_EQ(text(place.row + 1, place.col + 1, 8), "row 6   "); });
  terminal.type(wheel_up());
  terminal.probe([&](const auto&) { EXPECT_EQ(text(place.row + 1, place.col + 1, 8), "row 3   "); });
  terminal.type({wheel_down(), wheel_down(), wheel_down(), wheel_down(), wheel_down(), wheel_down(), wheel_down(),
                 wheel_down(), wheel_down(), wheel_down()});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(place.row + 1, place.col + 1, 8),
              "row " + std::to_string(30 - visible) + (30 - visible < 10 ? "   " : "  "));
  });
  terminal.type(click(place.row + visible, place.col + 1));
  EXPECT_EQ(kit::run_choice_list(kit, list, 2, 10, 8), "row 29  ");
}

}  // namespace
}  // namespace kit_test
