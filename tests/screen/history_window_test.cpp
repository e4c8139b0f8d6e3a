#include "screen/history_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "screen/screen_settings.h"
#include "support/case_names.h"
#include "support/keys.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

std::tm at(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // The day of the year tells days apart; any count that grows with the
  // date does for the comparison.
  t.tm_yday = month * 31 + day;
  return t;
}

struct TimesCase {
  const char* label;
  std::vector<std::tm> made;
  std::vector<std::string> expected;
};

class BackupTimeTexts : public testing::TestWithParam<TimesCase> {};

TEST_P(BackupTimeTexts, ToTheMinuteUnlessTwoShareOne) {
  EXPECT_EQ(screen::backup_time_texts(GetParam().made), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupTimeTexts,
    testing::Values(
        TimesCase{"Minutes", {at(2027, 1, 3, 9, 14, 7), at(2026, 12, 31, 18, 5)}, {"3 Jan 2027 09:14", "31 Dec 2026 18:05"}},
        TimesCase{"OneYear", {at(2027, 1, 3, 9, 14, 7), at(2027, 1, 2, 0, 5, 59)}, {"3 Jan 09:14", "2 Jan 00:05"}},
        // Only the two of one minute get their seconds; the same minute of
        // another day is another minute.
        TimesCase{"SharedMinute",
                  {at(2027, 3, 3, 9, 14, 30), at(2027, 3, 3, 9, 14, 7), at(2027, 3, 2, 9, 14, 7)},
                  {"3 Mar 09:14:30", "3 Mar 09:14:07", "2 Mar 09:14"}}),
    test_support::NamedAfter<&TimesCase::label>{});

class HistoryWindow : public test_support::KitTest {
 protected:
  HistoryWindow() {
    screen::apply_screen_settings(kit);
    kit.message_line().place({24, 0, 1, 80});
  }

  std::optional<screen::HistoryChoice> run() { return screen::run_history_window(kit, "GHSAVE01.SAV", rows); }

  void expect_question(const std::string& time) {
    terminal.probe([time](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.dump().find(" Put back GHSAVE01.SAV as it was at " + time + " (Y/N)? "), std::string::npos)
          << t.dump();
    });
  }

  std::vector<screen::HistoryRow> rows = {
      {at(2027, 1, 3, 9, 14), "slot 0 Str 15 -> 14; party florins 356 -> 100", false},
      {at(2027, 1, 2, 18, 5), "party florins 1 -> 2; slot 1 " + std::string(60, 'x'), false},
      {at(2027, 1, 1, 8, 0), "", true},
      {at(2026, 12, 30, 23, 59), "party fame 7 -> 8", false},
  };
};

// Rows 8 to 13, the whole width less a column on each side: the rows in
// their order, a long summary cut with "...", the row that is the game.
TEST_F(HistoryWindow, ListsTheRowsNewestFirstWithTheirSummaries) {
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text_block(9, 1, 6, 78),
              "┌──────────────────────────History of GHSAVE01.SAV───────────────────────────┐\n"
              "│ 3 Jan 2027 09:14   slot 0 Str 15 -> 14; party florins 356 -> 100           │\n"
              "│ 2 Jan 2027 18:05   party florins 1 -> 2; slot 1 xxxxxxxxxxxxxxxxxxxxxxxx...│\n"
              "│ 1 Jan 2027 08:00   the same as now                                         │\n"
              "│ 30 Dec 2026 23:59  party fame 7 -> 8                                       │\n"
              "└────────────────────────────────────────────────────────────────────────────┘\n")
        << t.dump();
    EXPECT_EQ(t.cell(10, 2).attr, t.cell(10, 70).attr);
    EXPECT_NE(t.cell(10, 2).attr, t.cell(11, 2).attr) << "the first row is current";
    EXPECT_EQ(t.row_text(24).substr(0, 31), "What changed since each backup.");
  });
  terminal.type(keys::escape);
  EXPECT_FALSE(run());
}

// N goes back to the window as it was, on the same row; Y takes the row.
TEST_F(HistoryWindow, EnterAsksAndOnlyYPutsBack) {
  std::optional<term::ScreenImage> before;
  terminal.type(keys::down);
  terminal.probe([&](const test_support::ScriptedTerminal& t) { before = t.image(); });
  terminal.type(keys::enter);
  expect_question("2 Jan 2027 18:05");
  terminal.type(letter('n'));
  terminal.probe([&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.image(), before) << t.dump(); });
  terminal.type(keys::enter);
  expect_question("2 Jan 2027 18:05");
  terminal.type(keys::escape);
  terminal.probe([&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.image(), before) << t.dump(); });
  terminal.type({keys::enter, letter('y')});
  const auto chosen = run();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->row, 1);
  EXPECT_EQ(chosen->time, "2 Jan 2027 18:05");
}

// The row that is the game as it is now has nothing to put back.
TEST_F(HistoryWindow, TheRowTheSameAsNowIsNotAsked) {
  terminal.type({keys::down, keys::down, keys::enter});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("GHSAVE01.SAV is as it was at 1 Jan 2027 08:00 already."), std::string::npos)
        << t.dump();
  });
  terminal.type({keys::escape, keys::escape});
  EXPECT_FALSE(run());
}

// As in a choice list: a click on a row takes it, one beside the rows does
// nothing, the wheel moves the current row.
TEST_F(HistoryWindow, AClickTakesARowAndTheWheelMoves) {
  terminal.type({term::Key::mouse(keys::click, 5, 10), term::Key::mouse(keys::click, 11, 30)});
  expect_question("2 Jan 2027 18:05");
  terminal.type({letter('n'), term::Key::mouse(keys::wheel_up, 10, 10), keys::enter});
  expect_question("3 Jan 2027 09:14");
  terminal.type({letter('n'), term::Key::mouse(keys::wheel_down, 10, 10), keys::enter});
  expect_question("30 Dec 2026 23:59");
  terminal.type(letter('y'));
  const auto chosen = run();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->row, 3);
}

}  // namespace
