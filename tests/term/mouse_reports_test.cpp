/*
 * Checks how the bytes of a terminal's mouse report become a mouse key on the screen. The SGR and
 * X10 decoders turn the text of a report into a MouseReport with a cell counted from 0, or into
 * nothing for events that are ignored or malformed. A further step moves that cell from terminal
 * to screen coordinates, and the last test pins the sequences that switch reporting on and off.
 */
#include "term/mouse_reports.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/case_names.h"

namespace term {
namespace {

// One report for either decoder; an empty expected value means the report must yield nothing.
struct ReportCase {
  const char* what;
  std::string rest;
  std::optional<MouseReport> expected;
  friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.rest; }
};

class SgrReport : public testing::TestWithParam<ReportCase> {};

TEST_P(SgrReport, Decodes) { EXPECT_EQ(decode_sgr_report(GetParam().rest), GetParam().expected); }

// Reports run button, column, row, counted from 1, while MouseReport has the row first, counted
// from 0: "0;11;6M" is row 5, column 10. Shift, Alt and Ctrl add 4, 8 and 16 to the button and
// motion adds 32, so 80 is the wheel (64) with Ctrl and is refused. A final small m is a release.
INSTANTIATE_TEST_SUITE_P(
    Cases, SgrReport,
    testing::Values(
        ReportCase{"left_press", "0;11;6M", MouseReport{keys::click, 5, 10}},
        ReportCase{"top_left_cell", "0;1;1M", MouseReport{keys::click, 0, 0}},
        ReportCase{"wide_terminal", "0;200;60M", MouseReport{keys::click, 59, 199}},
        ReportCase{"wheel_up", "64;3;4M", MouseReport{keys::wheel_up, 3, 2}},
        ReportCase{"wheel_down", "65;3;4M", MouseReport{keys::wheel_down, 3, 2}},
        ReportCase{"release", "0;11;6m", std::nullopt}, ReportCase{"middle_button", "1;11;6M", std::nullopt},
        ReportCase{"right_button", "2;11;6M", std::nullopt}, ReportCase{"with_shift", "4;11;6M", std::nullopt},
        ReportCase{"with_alt", "8;11;6M", std::nullopt}, ReportCase{"with_ctrl", "16;11;6M", std::nullopt},
        ReportCase{"ctrl_wheel", "80;11;6M", std::nullopt}, ReportCase{"motion", "32;11;6M", std::nullopt},
        ReportCase{"wheel_sideways", "66;11;6M", std::nullopt}, ReportCase{"column_zero", "0;0;6M", std::nullopt},
        ReportCase{"two_numbers", "0;11M", std::nullopt}, ReportCase{"four_numbers", "0;11;6;1M", std::nullopt},
        ReportCase{"empty_number", "0;;6M", std::nullopt}, ReportCase{"no_end", "0;11;6", std::nullopt},
        ReportCase{"other_end", "0;11;6~", std::nullopt}, ReportCase{"nothing", "", std::nullopt}),
    test_support::NamedAfter<&ReportCase::what>{});

class X10Report : public testing::TestWithParam<ReportCase> {};

// In " +&" the bytes are 32, 43 and 38: button 0, column 43 - 32 - 1 = 10, row 38 - 32 - 1 = 5.
TEST_P(X10Report, Decodes) { EXPECT_EQ(decode_x10_report(GetParam().rest), GetParam().expected); }

// Button, column and row each plus 32, column and row counted from 1.
INSTANTIATE_TEST_SUITE_P(Cases, X10Report,
                         testing::Values(ReportCase{"left_press", " +&", MouseReport{keys::click, 5, 10}},
                                         ReportCase{"wheel_down", "a!!", MouseReport{keys::wheel_down, 0, 0}},
                                         ReportCase{"release", "#+&", std::nullopt},
                                         ReportCase{"right_button", "\"+&", std::nullopt},
                                         ReportCase{"cut_short", " +", std::nullopt}),
                         test_support::NamedAfter<&ReportCase::what>{});

TEST(SgrReportEnded, AtItsLetterOrAtAByteNoReportHas) {
  EXPECT_FALSE(sgr_report_ended(""));
  EXPECT_FALSE(sgr_report_ended("0;11"));
  EXPECT_FALSE(sgr_report_ended("0;11;"));
  EXPECT_TRUE(sgr_report_ended("0;11;6M"));
  EXPECT_TRUE(sgr_report_ended("0;11;6m"));
  EXPECT_TRUE(sgr_report_ended("0;1x"));
  // Sixteen digits count as ended even without a final letter, so a reader waiting for the end
  // cannot go on collecting digits forever.
  EXPECT_TRUE(sgr_report_ended(std::string(16, '1')));
}

TEST(MouseKeyOnScreen, CountsFromTheScreensPlaceAndDropsWhatIsBeside) {
  EXPECT_EQ(mouse_key_on_screen({keys::click, 5, 10}, 0, 0), Key::mouse(keys::click, 5, 10));
  EXPECT_EQ(mouse_key_on_screen({keys::wheel_up, 8, 15}, 3, 10), Key::mouse(keys::wheel_up, 5, 5));
  // With the screen placed at row 3, column 10, this is its last cell: 27 - 3 = 24 and 89 - 10 =
  // 79. The four cases below each lie one cell outside one edge.
  EXPECT_EQ(mouse_key_on_screen({keys::click, 27, 89}, 3, 10), Key::mouse(keys::click, 24, 79));
  EXPECT_EQ(mouse_key_on_screen({keys::click, 2, 15}, 3, 10), std::nullopt);
  EXPECT_EQ(mouse_key_on_screen({keys::click, 8, 9}, 3, 10), std::nullopt);
  EXPECT_EQ(mouse_key_on_screen({keys::click, 28, 20}, 3, 10), std::nullopt);
  EXPECT_EQ(mouse_key_on_screen({keys::click, 8, 90}, 3, 10), std::nullopt);
}

// Mode 1000 reports button presses and releases without motion, and mode 1006 selects the SGR
// form. They are switched off in the reverse order.
TEST(MouseTracking, AsksForButtonsInSgrFormAndNeverForMotion) {
  EXPECT_EQ(kMouseTrackingOn, "\033[?1000h\033[?1006h");
  EXPECT_EQ(kMouseTrackingOff, "\033[?1006l\033[?1000l");
}

}  // namespace
}  // namespace term
