/*
 * Tests a scrolling grid of 64 records, of which ten rows show at a time, inside a form. The
 * fixture fills the records and gives each column a function that binds the cell of a requested
 * row to its record. The tests queue keys, then check the current row, the current column and the
 * top row together with the screen. Later tests follow the data between records and cells: through
 * edits that scroll out of view, through a validation hook that rewrites a record, and through
 * direct redraw and store calls.
 */
#include <array>
#include <cstdio>
#include <cstring>

#include "form_fixture.h"
#include "support/colour_legend.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;

struct Record {
  // Five characters and the terminating zero, to suit the picture XXXXX. The comparisons over 6
  // bytes include that zero.
  char name[6];
  std::int16_t quantity;
  std::int16_t weight;
};

// Form text area from screen (3, 11); the grid from text row 1, column 1,
// so grid row r (when shown at the top) is screen row 4 + r - top and its
// columns start at screen columns 12, 19 and 24.
struct GridTest : FormFixture {
  std::array<Record, 64> records{};
  Form form{kit, {2, 10, 14, 40}, 7, Border::double_line};
  kit::Grid* grid = nullptr;

  GridTest() {
    for (int r = 0; r < 64; ++r) {
      // The text is padded to exactly five characters, so the buffer is filled without being cut.
      std::snprintf(records[r].name, sizeof records[r].name, "R%02d  ", r);
      records[r].quantity = static_cast<std::int16_t>(r);
      records[r].weight = static_cast<std::int16_t>(r % 10);
    }
    form.add_text(0, 1, "Name   Qty  Wt", 7);
    // Ten of the 64 rows are visible, so the top row can be at most 64 - 10 = 54.
    grid = &form.add_grid({1, 1, 10, 33}, 7, 64);
    // The function is given a row number and returns the binding for that record, so one column
    // definition serves all rows. It captures the fixture, whose records must stay in place while
    // the form is in use.
    grid->add_column(0, "XXXXX", [this](int r) { return kit::bind_text(records[r].name); });
    grid->add_column(7, "UUU", [this](int r) { return kit::bind_number(records[r].quantity); });
    grid->add_column(12, "UU", [this](int r) { return kit::bind_number(records[r].weight); }).set_display_only();
  }
  // Only queues the keys. The y answers the confirm question, so the test's options must have it
  // switched on.
  void quit() { terminal.type({k::escape, term::Key::character('y')}); }
  void expect_at(int row, int column, int top) {
    // The arguments are captured by value because the probe runs after this function has returned.
    terminal.probe([=, this](const auto&) {
      EXPECT_EQ(grid->current_row(), row);
      EXPECT_EQ(grid->current_column(), column);
      EXPECT_EQ(grid->top_row(), top);
      // Holds only for a cursor on the first position of a cell. Row 12 with top row 3, for
      // example, is on screen row 4 + 12 - 3 = 13. Tests that move within a cell check the cursor
      // themselves.
      check_cursor(4 + row - top, column == 0 ? 12 : 19);
    });
  }
};

TEST_F(GridTest, ShowsTheFirstRowsWithTheirColours) {
  // 'w' is the form's and the grid's colour, 7.
  const test_support::Legend legend = test_support::colour_legend(kit.colours(), {{'w', 7},
                                                                                  {'F', kit::colour::current_field},
                                                                                  {'f', kit::colour::field},
                                                                                  {'d', kit::colour::display_only_field}});
  terminal.probe([&legend](const test_support::ScriptedTerminal& t) {
    // Rows 2-15, columns 10-27: ten of the 64 rows, the first field current.
    EXPECT_EQ(t.text_block(2, 10, 14, 18),
              "╔═════════════════\n"
              "║ Name   Qty  Wt  \n"
              "║ R00      0   0  \n"
              "║ R01      1   1  \n"
              "║ R02      2   2  \n"
              "║ R03      3   3  \n"
              "║ R04      4   4  \n"
              "║ R05      5   5  \n"
              "║ R06      6   6  \n"
              "║ R07      7   7  \n"
              "║ R08      8   8  \n"
              "║ R09      9   9  \n"
              "║                 \n"
              "╚═════════════════\n");
    // Along a record row the name takes columns 12 to 16, the quantity 19 to 21 and the weight 24
    // to 25, with the grid's colour in the gaps.
    EXPECT_EQ(t.colour_block(2, 10, 14, 18, legend),
              "wwwwwwwwwwwwwwwwww\n"
              "wwwwwwwwwwwwwwwwww\n"
              "wwFFFFFwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwfffffwwfffwwddww\n"
              "wwwwwwwwwwwwwwwwww\n"
              "wwwwwwwwwwwwwwwwww\n");
  });
  quit();
  form.show_run_take_down();
}

// The weight column is passed over in both directions: Enter on the quantity goes to the next
// row's name, and Shift-Tab from there returns to the quantity.
TEST_F(GridTest, EnterGoesAlongTheRowSkippingDisplayOnlyThenToTheNextRow) {
  terminal.type(k::enter);
  expect_at(0, 1, 0);
  terminal.type(k::enter);
  expect_at(1, 0, 0);
  terminal.type({k::shift_tab});
  expect_at(0, 1, 0);
  quit();
  form.show_run_take_down();
}

TEST_F(GridTest, DownScrollsThroughAllRows) {
  for (int i = 0; i < 12; ++i) terminal.type(k::down);
  // The current row has reached the last visible line, so the top row is 12 - 9 = 3.
  expect_at(12, 0, 3);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 3), "R03");
    EXPECT_EQ(text(13, 12, 3), "R12");
  });
  // Sixty more would reach row 72, but Down stops at row 63 and does not wrap. Enter, tested
  // below, does go round to the first cell.
  for (int i = 0; i < 60; ++i) terminal.type(k::down);
  expect_at(63, 0, 54);
  terminal.probe([&](const auto&) { EXPECT_EQ(text(13, 12, 3), "R63"); });
  terminal.type(k::enter);
  terminal.type(k::enter);  // past the last cell: round to the first (wrap)
  expect_at(0, 0, 0);
  terminal.type(k::up);  // nothing above the first row
  expect_at(0, 0, 0);
  quit();
  form.show_run_take_down();
}

TEST_F(GridTest, PageKeysMoveAPageOfRows) {
  // Every row shown belongs to the new page, not only the two cells the
  // cursor left and entered.
  auto expect_rows_from = [this](int top) {
    terminal.probe([=, this](const auto&) {
      for (int r = 0; r < 10; ++r) {
        char name[4];
        std::snprintf(name, sizeof name, "R%02d", top + r);
        EXPECT_EQ(text(4 + r, 12, 3), name) << "screen row " << 4 + r;
      }
    });
  };
  // Page down moves the current row and the top row by ten each: from row 2 and top 0 to row 12
  // and top 10.
  terminal.type({k::down, k::down, k::pg_dn});
  expect_at(12, 0, 10);
  expect_rows_from(10);
  // Five pages lead from row 12 to row 62. The top row would be 60 but is held at 54, so the
  // cursor no longer keeps its screen line.
  terminal.type({k::pg_dn, k::pg_dn, k::pg_dn, k::pg_dn, k::pg_dn});
  expect_at(62, 0, 54);
  expect_rows_from(54);
  // A full page would end at row 72, so the move stops at the last row, 63.
  terminal.type(k::pg_dn);
  expect_at(63, 0, 54);
  terminal.type(k::pg_up);
  expect_at(53, 0, 44);
  expect_rows_from(44);
  quit();
  form.show_run_take_down();
}

TEST_F(GridTest, HomeAndEndPressedAgainAndAgain) {
  for (int i = 0; i < 15; ++i) terminal.type(k::down);  // row 15, top 6
  // Enter goes to the quantity and Right to its second position, so the first Home has something
  // to do within the field.
  terminal.type({k::enter, k::right});
  // Each further Home reaches wider: the start of the field, the first column, the first visible
  // row, then the first row of all. End below climbs the same steps in the other direction.
  terminal.type(k::home);
  terminal.probe([&](const auto&) { check_cursor(4 + 9, 19); });
  terminal.type(k::home);
  expect_at(15, 0, 6);
  terminal.type(k::home);
  expect_at(6, 0, 6);
  terminal.type(k::home);
  expect_at(0, 0, 0);
  terminal.type(k::end);
  // The end of a field is its last position and not the end of its text: 12 + 4 = 16, although R00
  // is followed by two blanks.
  terminal.probe([&](const auto&) { check_cursor(4, 16); });
  terminal.type(k::end);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(grid->current_column(), 1) << "the display-only column is never entered";
    check_cursor(4, 21);
  });
  terminal.type(k::end);
  terminal.probe([&](const auto&) { EXPECT_EQ(grid->current_row(), 9); });
  terminal.type(k::end);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(grid->current_row(), 63);
    EXPECT_EQ(grid->top_row(), 54);
  });
  quit();
  form.show_run_take_down();
}

TEST_F(GridTest, EditsSurviveScrollingAndAreStoredOnAccept) {
  terminal.type_text("Sword");  // fills the name: the cursor skips to the quantity
  // Twenty rows down the edited row has scrolled out of the window, so its text must come back
  // when the grid redraws it.
  for (int i = 0; i < 20; ++i) terminal.type(k::down);
  for (int i = 0; i < 20; ++i) terminal.type(k::up);
  terminal.probe([&](const auto&) { EXPECT_EQ(text(4, 12, 5), "Sword"); });
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(std::memcmp(records[0].name, "Sword", 6), 0);
  EXPECT_EQ(std::memcmp(records[1].name, "R01  ", 6), 0);
}

TEST_F(GridTest, HooksAreToldTheRowAndMayRedrawItsCells) {
  grid->column(0).set_validation_hook([&](std::string_view text, std::string_view, Form& f) {
    // The three Downs in the script leave the names of rows 0 to 2 unchanged. Without this test, a
    // hook called there would give record 1 the weight 42, and the checks on it would fail.
    if (!f.current_field_changed_since_entry()) return kit::HookResult::go_on;
    Record& record = records[static_cast<std::size_t>(f.grid_row())];
    // Copies the five characters of the field and leaves the terminating zero in place.
    std::memcpy(record.name, text.data(), 5);
    record.quantity = 1;
    record.weight = 42;
    // The hook wrote to the record and not to the cells, so the row has to be redrawn to show the
    // new values, the display-only weight among them.
    grid->redraw_row(f.grid_row());
    return kit::HookResult::go_on;
  });
  terminal.type({k::down, k::down, k::down});
  terminal.type_text("Axe");
  terminal.type(k::enter);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(7, 12, 14), "Axe      1  42");
    // Enter has moved on to the quantity, which the hook redrew. That redraw must not count as a
    // change made by the user.
    EXPECT_FALSE(form.current_field_changed());
  });
  terminal.type({k::up, k::up});  // leaving unchanged names calls the hook, which lets them be
  terminal.probe([&](const auto&) { EXPECT_EQ(text(5, 12, 14), "R01      1   1"); });
  quit();
  form.show_run_take_down();
  // The form was abandoned, yet the weight stays, because the hook wrote straight to the record.
  EXPECT_EQ(records[3].weight, 42);
  EXPECT_EQ(records[1].weight, 1);
}

TEST_F(GridTest, StoreCellWritesOneCell) {
  form.show();
  grid->redraw_cell(5, 1);
  records[5].quantity = 99;
  // Redrawing reads the record into the cell. 99 is right-aligned in three positions, so column 19
  // is blank and the nines follow, on screen row 4 + 5 = 9.
  grid->redraw_cell(5, 1);
  EXPECT_EQ(kit.screen().image()[9][19].ch, ' ');
  EXPECT_EQ(kit.screen().image()[9][20].ch, '9');
  // The record is set to 0 so that the 99 found afterwards can only have come from the cell.
  records[5].quantity = 0;
  grid->store_cell(5, 1);
  EXPECT_EQ(records[5].quantity, 99);
}

}  // namespace
}  // namespace kit_test
