/*
 * Checks how a form behaves when its page is taller than its window, and how one without fields
 * behaves. The first test moves through twenty labelled fields and compares the rows on screen
 * after each jump, then accepts and looks at the bound flags. The second makes sure that a form
 * with nothing to edit still answers the keys that end it. Keys and probes are queued first and
 * handled when the form runs.
 */
#include <cstdio>
#include <string>

#include "form_fixture.h"

namespace kit_test {
namespace {

// A list form like the saints list: 20 yes/no fields on a page of 22 rows,
// 11 rows visible from screen row 6.
struct PageTest : FormFixture {
  std::uint8_t flags[20] = {};
  // Eight characters of name, 15 blanks of padding and the terminating zero fill the 24 bytes
  // exactly. A longer label would be cut short by snprintf and move its field to the left.
  char labels[20][24] = {};
  kit::Form form{kit, {5, 24, 13, 29}, 7, kit::Border::double_line, kit::PageSize{22, 29}};

  PageTest() {
    flags[0] = 1;
    for (int i = 0; i < 20; ++i) {
      std::snprintf(labels[i], sizeof labels[i], "Saint %02d%15s", i, "");
      // The label starts at screen column 25 + 1 = 26 and is 23 wide, which puts the yes/no
      // position at column 49.
      form.add_field(i, 1, labels[i], "!", kit::bind_yes_no(flags[i])).set_help_line("Know this Saint?");
    }
  }
};

TEST_F(PageTest, WindowScrollsToKeepTheCurrentFieldVisible) {
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(6, 26, 8), "Saint 00");
    EXPECT_EQ(text(6, 49, 1), "Y");
    EXPECT_EQ(text(16, 26, 8), "Saint 10");
  });
  // Field 15 is shown on the last of the 11 visible rows, so the window starts at field 15 - 10 =
  // 5.
  for (int i = 0; i < 15; ++i) terminal.type(k::down);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(16, 26, 8), "Saint 15");
    EXPECT_EQ(text(6, 26, 8), "Saint 05");
    check_cursor(16, 49);
  });
  terminal.type(k::ctrl_end);
  terminal.probe([&](const auto&) { EXPECT_EQ(text(16, 26, 8), "Saint 19"); });
  terminal.type(term::Key::character('y'));  // full: skips on, round to the top
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(6, 26, 8), "Saint 00");
    check_cursor(6, 49);
  });
  terminal.type(k::up);  // from the top row round to the bottom
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(16, 49, 1), "Y");
    check_cursor(16, 49);
  });
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(flags[19], 1);
  EXPECT_EQ(flags[0], 1);
}

TEST_F(FormFixture, FormWithoutFieldsStillAcceptsAndAbandons) {
  kit::Form form(kit, {5, 24, 13, 29}, 7, kit::Border::double_line, kit::PageSize{2, 29});
  terminal.type({term::Key::character('x'), k::down, k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  // The x and the Down are refused with one beep each, as there is no field to take them. F10 and
  // its answer add none.
  EXPECT_EQ(beeps(10, 100), 2);
  terminal.type({k::escape, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
}

}  // namespace
}  // namespace kit_test
