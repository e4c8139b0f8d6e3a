/*
 * Checks how curses_width chooses between the text of the COLUMNS variable and the width the
 * terminal reports: a usable setting wins, otherwise the reported width counts, and 80 is the last
 * resort.
 */
#include "term/curses_width.h"

#include <gtest/gtest.h>

#include <ostream>

namespace term {
namespace {

struct WidthCase {
  // Null stands for an unset variable, which is a different case from the empty string, though
  // both fall back to the reported width.
  const char* columns_variable;
  int reported_width;
  int expected;
  friend void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << "COLUMNS=" << (c.columns_variable != nullptr ? c.columns_variable : "(unset)") << " reported "
         << c.reported_width;
  }
};

class CursesWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(CursesWidth, IsTheWidthCursesWouldGiveTheTerminal) {
  EXPECT_EQ(curses_width(GetParam().columns_variable, GetParam().reported_width), GetParam().expected);
}

// "0x50" is hexadecimal for 80, so the base has to be taken from the prefix. "90x" must be refused
// as a whole, not read as 90, and 99999999999 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, CursesWidth,
                         testing::Values(WidthCase{nullptr, 100, 100},    // the terminal's own
                                         WidthCase{"90", 100, 90},        // the user's setting wins
                                         WidthCase{"0x50", 100, 80},      // read as curses reads it
                                         WidthCase{"0", 100, 100},        // not a width
                                         WidthCase{"-5", 100, 100},       //
                                         WidthCase{"90x", 100, 100},      // not wholly a number
                                         WidthCase{"", 100, 100},         //
                                         WidthCase{"99999999999", 100, 100},  // out of range
                                         WidthCase{nullptr, 0, 80}));     // nothing known

}  // namespace
}  // namespace term
