/*
 * Checks how the terminal type and the value of COLORTERM together decide which colours are used
 * and which escape sequences select them. The functions under test take no terminal: they read the
 * terminfo entry that is current in the process. Each check therefore makes a TerminfoEntry first,
 * asserts that it was found, and keeps it alive during the calls.
 */
#include "term/terminal_controls.h"

#include <gtest/gtest.h>

#include <ostream>

#include "term/terminfo_entry.h"

namespace term {
namespace {

// No name generator is given for these cases, so gtest numbers them from 0 and this text tells
// them apart.
struct DirectColourCase {
  const char* term;
  const char* colorterm;
  bool direct;
  friend void PrintTo(const DirectColourCase& c, std::ostream* out) {
    *out << c.term << " with COLORTERM \"" << c.colorterm << '"';
  }
};

class ShowsDirectColour : public testing::TestWithParam<DirectColourCase> {};

// COLORTERM's two words for it, or the entry's RGB; anything else, or
// another spelling, keeps the palette.
TEST_P(ShowsDirectColour, AsTheTerminalSays) {
  TerminfoEntry entry(GetParam().term);
  ASSERT_TRUE(entry.ok()) << GetParam().term;
  EXPECT_EQ(shows_direct_colour(GetParam().colorterm), GetParam().direct);
}

// The xterm-direct case has an empty COLORTERM, so its answer can come only from the entry.
INSTANTIATE_TEST_SUITE_P(Cases, ShowsDirectColour,
                         testing::Values(DirectColourCase{"xterm-256color", "truecolor", true},
                                         DirectColourCase{"xterm-256color", "24bit", true},
                                         DirectColourCase{"xterm-256color", "", false},
                                         DirectColourCase{"xterm-256color", "yes", false},
                                         DirectColourCase{"xterm-256color", "TrueColor", false},
                                         DirectColourCase{"xterm-256color", "truecolour", false},
                                         DirectColourCase{"tmux-256color", "", false},
                                         DirectColourCase{"screen", "truecolor", true},
                                         DirectColourCase{"xterm-direct", "", true}));

// Direct colour is a way of showing colours, never a reason to show them.
TEST(ReadTerminalControls, DirectColourOnlyWhereColoursAreShown) {
  {
    // The inner block ends this entry before the next one is made. The destructor deletes
    // whichever entry is current, so two alive at once would get in each other's way.
    TerminfoEntry entry("vt100");
    ASSERT_TRUE(entry.ok());
    EXPECT_EQ(read_terminal_controls(ColourUse::as_the_terminal_has, "truecolor").kind, DisplayKind::monochrome);
  }
  TerminfoEntry entry("screen");
  ASSERT_TRUE(entry.ok());
  EXPECT_EQ(read_terminal_controls(ColourUse::none, "truecolor").kind, DisplayKind::monochrome);
  // The same entry gives 16 colours here and 8 at the end of the test; only the COLORTERM value
  // differs.
  TerminalControls direct = read_terminal_controls(ColourUse::as_the_terminal_has, "truecolor");
  EXPECT_EQ(direct.kind, DisplayKind::colours16);
  // Curses numbers: 6 is cyan (PC 3), 12 light blue (PC 9).
  EXPECT_EQ(direct.colours.foreground(6), "\033[38;2;0;170;170m");
  // Curses counts red as 1 and blue as 4, the PC the other way round, and both add 8 for bright.
  // So 12 = 8 + 4 becomes 8 + 1 = 9.
  EXPECT_EQ(direct.colours.background(12), "\033[48;2;85;85;255m");
  EXPECT_EQ(read_terminal_controls(ColourUse::as_the_terminal_has, "").kind, DisplayKind::colours8);
}

}  // namespace
}  // namespace term
