/*
 * Checks where the 80 x 25 screen goes on a terminal and what is said when the terminal is too
 * small. Placement is tested at exact, larger and smaller sizes. The notice is compared line by
 * line at chosen widths, then checked at each width from 1 to 119 for lines that are too wide or
 * text that is lost.
 */
#include "term/screen_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace term {
namespace {

TEST(PlaceScreen, CentresOnLargerTerminalsAndRefusesSmallerOnes) {
  EXPECT_EQ(place_screen(25, 80), (Placement{true, 0, 0}));
  // Half the spare room goes before the screen: (31 - 25) / 2 = 3 and (100 - 80) / 2 = 10. An odd
  // spare line or column, as in the next case, rounds down to 0.
  EXPECT_EQ(place_screen(31, 100), (Placement{true, 3, 10}));
  EXPECT_EQ(place_screen(26, 81), (Placement{true, 0, 0}));
  EXPECT_FALSE(place_screen(24, 80).fits);
  EXPECT_FALSE(place_screen(25, 79).fits);
  EXPECT_FALSE(place_screen(0, 0).fits);
}

struct NoticeCase {
  int lines;
  int cols;
  std::vector<std::string> expected;
  friend void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.cols << " x " << c.lines; }
};

class SizeNotice : public testing::TestWithParam<NoticeCase> {};

TEST_P(SizeNotice, SaysWhatIsNeededAndHowToQuitBrokenBetweenPhrases) {
  EXPECT_EQ(size_notice(GetParam().lines, GetParam().cols, "Ctrl-C"), GetParam().expected);
}

// Widths sit at or near the limits. The whole text is exactly 100 characters at 100 columns, and
// the first phrase is exactly 42. At 79 columns the first 77 characters fit, but adding the last
// phrase would need 99.
INSTANTIATE_TEST_SUITE_P(
    Widths, SizeNotice,
    testing::Values(
        NoticeCase{20, 100,
                   {"Grimholt Save Game Editor needs a terminal of at least 80 x 25 (now 100 x 20). Press Ctrl-C to "
                    "quit."}},
        NoticeCase{20, 79,
                   {"Grimholt Save Game Editor needs a terminal of at least 80 x 25 (now 79 x 20).",
                    "Press Ctrl-C to quit."}},
        NoticeCase{20, 70,
                   {"Grimholt Save Game Editor needs a terminal of at least 80 x 25",
                    "(now 70 x 20). Press Ctrl-C to quit."}},
        NoticeCase{10, 42,
                   {"Grimholt Save Game Editor needs a terminal", "of at least 80 x 25 (now 42 x 10).",
                    "Press Ctrl-C to quit."}},
        // Narrower than a phrase: broken between its words instead of wrapping
        // over the next line.
        NoticeCase{10, 40,
                   {"Grimholt Save Game Editor needs a", "terminal of at least 80 x 25",
                    "(now 40 x 10). Press Ctrl-C to quit."}}),
    [](const auto& param_info) { return std::to_string(param_info.param.cols) + "_columns"; });

std::string without_blanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Spaces may vanish where a line is broken, so both sides are compared without them. The height of
// 5 does not cut the notice: at one column it takes far more lines than that.
TEST(SizeNoticeLines, NeverWiderThanTheTerminalAndNothingLost) {
  for (int cols = 1; cols < 120; ++cols) {
    const std::vector<std::string> notice = size_notice(5, cols, "Ctrl-C");
    std::string all;
    for (const std::string& line : notice) {
      EXPECT_LE(static_cast<int>(line.size()), cols) << line;
      all += without_blanks(line);
    }
    EXPECT_EQ(all, without_blanks("Grimholt Save Game Editor needs a terminal of at least 80 x 25 (now " +
                                  std::to_string(cols) + " x 5). Press Ctrl-C to quit."))
        << cols;
  }
}

// The letter is the code with bit 0x40 flipped: 0x03 gives 0x43, C, and 0x7F gives 0x3F, the
// question mark.
TEST(ControlKeyName, NamesTheInterruptCharacterAsUsersDo) {
  EXPECT_EQ(control_key_name(0x03), "Ctrl-C");
  EXPECT_EQ(control_key_name(0x1C), "Ctrl-\\");
  EXPECT_EQ(control_key_name(0x7F), "Ctrl-?");
}

}  // namespace
}  // namespace term
