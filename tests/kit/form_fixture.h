#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/colour_roles.h"
#include "kit/form.h"
#include "kit/kit.h"
#include "support/kit_fixture.h"

namespace kit_test {

namespace k = term::keys;

// A kit on a scripted terminal, with the key bindings the program makes at
// start-up (F10 accepts, F2 opens the choice list, End goes to the end).
struct FormFixture : test_support::KitTest {

  FormFixture() {
    for (kit::KeySet* keys : {&kit.form_defaults().field_keys, &kit.form_defaults().grid_keys}) {
      keys->bind(k::f10, kit::FieldCommand::accept);
      keys->bind(k::f2, kit::FieldCommand::choice_list);
      keys->bind(k::end, kit::FieldCommand::end);
    }
    kit.form_defaults().options = kit::standard_form_options;
    kit.form_defaults().keep_trailing_blanks = true;
  }

  std::uint8_t attr(int colour) { return kit.colours().attr(colour); }
  std::string text(int row, int col, int count) const { return terminal.text(row, col, count); }
  // The attribute of every cell from (row, col) on, if they all agree.
  bool all_attr(int row, int col, int count, int colour) {
    for (int c = col; c < col + count; ++c) {
      if (terminal.cell(row, c).attr != attr(colour)) return false;
    }
    return true;
  }
  void check_cursor(int row, int col) const {
    EXPECT_EQ(terminal.cursor().row, row);
    EXPECT_EQ(terminal.cursor().col, col);
  }
  int beeps(int hundredths, int hz) const {
    int n = 0;
    for (const auto& beep : terminal.beeps()) n += beep.hundredths == hundredths && beep.hz == hz;
    return n;
  }
};

}  // namespace kit_test
