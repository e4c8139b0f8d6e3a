#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/styled_screen.h"
#include "e2e/terminal_kinds.h"
#include "e2e/tmux_session.h"
#include "support/case_names.h"

namespace e2e {
namespace {

// What kit-demo draws: a shaded backdrop and a double-line window at rows 7
// to 16, columns 18 to 61, whose shadow falls on columns 62 and 63 and on row 17.
constexpr int window_top = 7, window_left = 18, window_right = 61, window_bottom = 16;
constexpr int echo_row = window_top + 1 + 5;
const std::string kShade = "░";

// The demo runs from a shell that writes a line on the normal screen before
// and its exit status after, then waits for Enter: tmux would hide the
// cursor of a pane whose program has ended.
TmuxOptions demo(const std::string& term = default_term(), int cols = 80, int rows = 25) {
  TmuxOptions options;
  options.term = term;
  options.cols = cols;
  options.rows = rows;
  options.command = {"sh", "-c", "printf 'the normal screen\\n'; \"$0\"; printf 'exit status %d\\n' \"$?\"; read line",
                     GRIMHOLT_KIT_DEMO_BINARY};
  return options;
}

// The terminal in its plain state with the shell's report on a line of its
// own; where the terminal has an alternate screen, the normal screen as the
// demo found it.
void expect_terminal_given_back(const TmuxSession& session, int exit_status) {
  const std::string report = "exit status " + std::to_string(exit_status);
  ASSERT_TRUE(session.wait_for_text(report)) << session.dump();
  EXPECT_FALSE(session.alternate_screen());
  EXPECT_TRUE(session.cursor_visible());
  const auto screen = session.screen();
  const StyledScreen styled(session.styled_capture());
  int report_row = -1;
  for (int row = 0; row < static_cast<int>(screen.size()); ++row) {
    if (screen[static_cast<std::size_t>(row)].rfind(report, 0) == 0) report_row = row;
  }
  ASSERT_GE(report_row, 0) << session.dump();
  for (int col = 0; col < static_cast<int>(report.size()); ++col) {
    EXPECT_EQ(styled.cell(report_row, col).look, CellLook{})
        << "column " << col << ": " << describe(styled.cell(report_row, col).look);
  }
  if (!has_alternate_screen(default_term())) return;
  EXPECT_EQ(session.row(0).rfind("the normal screen", 0), 0u) << session.dump();
  EXPECT_EQ(session.dump().find("Kit Demo"), std::string::npos) << session.dump();
}

// Cuts count cells from a UTF-8 screen line.
std::string cells(const std::string& line, int col, int count) {
  StyledScreen screen(line);
  std::string out;
  for (int c = col; c < col + count; ++c) out += screen.cell(0, c).glyph;
  return out;
}

bool demo_ready(const TmuxSession& session) { return session.wait_for_text("Press keys; q quits."); }

class DemoWindow : public testing::TestWithParam<const char*> {};

TEST_P(DemoWindow, ShowsGlyphsAndColoursAtTheirCells) {
  TmuxSession session(demo(GetParam()));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  const auto screen = session.screen();
  ASSERT_EQ(screen.size(), 25u) << session.dump();

  EXPECT_EQ(cells(screen[0], 0, 3), kShade + kShade + kShade);
  EXPECT_EQ(cells(screen[window_top], window_left, 1), "╔");
  EXPECT_EQ(cells(screen[window_top], window_right, 1), "╗");
  EXPECT_EQ(cells(screen[window_bottom], window_left, 1), "╚");
  EXPECT_EQ(cells(screen[window_bottom], window_right, 1), "╝");
  EXPECT_EQ(cells(screen[window_top], 35, 10), " Kit Demo ");
  EXPECT_EQ(cells(screen[window_top + 2], window_left + 3, 27), "Grüße aus Köln, café, señor");
  EXPECT_EQ(cells(screen[window_top + 3], window_left + 3, 16), "┌─┬─┐ ╔═╦═╗ ░▒▓█");
  // The shadow keeps the characters below it.
  EXPECT_EQ(cells(screen[window_top + 1], window_right + 1, 2), kShade + kShade);
  EXPECT_EQ(cells(screen[window_bottom + 1], window_left + 2, 3), kShade + kShade + kShade);

  const StyledScreen styled(session.styled_capture());
  const auto look = [&](int row, int col) { return styled.cell(row, col).look; };
  const CellLook window = expected_look(ColourRole::window, GetParam());
  const CellLook shadow = expected_look(ColourRole::shadow, GetParam());
  const CellLook backdrop = expected_look(ColourRole::backdrop, GetParam());
  EXPECT_EQ(look(window_top + 2, 30), window) << describe(look(window_top + 2, 30));
  EXPECT_EQ(look(window_top, window_left), window) << describe(look(window_top, window_left));
  EXPECT_EQ(look(window_top + 1, window_right + 2), shadow) << describe(look(window_top + 1, 63));
  EXPECT_EQ(look(window_bottom + 1, window_left + 2), shadow) << describe(look(window_bottom + 1, 20));
  EXPECT_EQ(look(0, 0), backdrop) << describe(look(0, 0));
  EXPECT_EQ(look(window_top, window_right + 1), backdrop) << describe(look(window_top, 62));
  EXPECT_EQ(look(window_bottom + 1, window_left + 1), backdrop) << describe(look(window_bottom + 1, 19));
}

INSTANTIATE_TEST_SUITE_P(Terminals, DemoWindow, testing::Values("tmux-256color", "screen", "vt100"),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

// An environment that names no locale, or one that is not installed, gets
// the C locale: the shades and box lines (double ones as single) of the
// terminal's line-drawing set, '?' for letters ASCII lacks, and a typed
// letter that is no ASCII is refused.
class DemoLocale : public testing::TestWithParam<const char*> {};

TEST_P(DemoLocale, DrawsWithTheLineDrawingSetAndASCII) {
  TmuxOptions options = demo("tmux-256color");
  options.command.insert(options.command.begin(), {"env", "-u", "LC_ALL", "-u", "LC_CTYPE", "-u", "LANG"});
  if (*GetParam() != '\0') options.command.insert(options.command.begin() + 7, GetParam());
  TmuxSession session(options);
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  const StyledScreen styled(session.styled_capture());
  const auto glyphs = [&](int row, int col, int count) {
    std::string out;
    for (int c = col; c < col + count; ++c) out += styled.cell(row, c).glyph;
    return out;
  };
  EXPECT_EQ(glyphs(0, 0, 3), "▒▒▒") << session.dump();
  EXPECT_EQ(glyphs(window_top, window_left, 2), "┌─");
  EXPECT_EQ(glyphs(window_bottom, window_right, 1), "┘");
  EXPECT_EQ(glyphs(window_top + 2, window_left + 3, 27), "Gr??e aus K?ln, caf?, se?or");
  EXPECT_EQ(glyphs(window_top + 3, window_left + 3, 16), "┌─┬─┐ ┌─┬─┐ ▒▒▒▮");
  EXPECT_EQ(styled.cell(window_top + 2, 30).look, expected_look(ColourRole::window, "tmux-256color"));
  session.send_text("é");
  EXPECT_TRUE(session.wait_for_text("#1 key 0x1FF")) << session.row(echo_row);
  session.send_text("A");
  EXPECT_TRUE(session.wait_for_text("#2 key 0x041")) << session.row(echo_row);
}

INSTANTIATE_TEST_SUITE_P(Environments, DemoLocale, testing::Values("", "LANG=xx_XX.UTF-8"),
                         [](const auto& param_info) { return *param_info.param == '\0' ? "none" : "not_installed"; });

struct KeyCase {
  const char* tmux_key;  // a tmux key name, or literal text when literal is set
  bool literal;
  const char* echo;
};

class KeyDecoding : public testing::TestWithParam<const char*> {};

TEST_P(KeyDecoding, EchoesTheCodeOfEveryKey) {
  const KeyCase cases[] = {
      {"C-Home", false, "0x105"}, {"C-End", false, "0x106"}, {"S-F3", false, "0x123"},   {"S-F10", false, "0x12A"},
      {"F1", false, "0x111"},     {"F10", false, "0x11A"},   {"Escape", false, "0x01B"}, {"Enter", false, "0x00D"},
      {"Tab", false, "0x009"},    {"BTab", false, "0x100"},  {"BSpace", false, "0x008"}, {"C-y", false, "0x019"},
      {"IC", false, "0x101"},     {"DC", false, "0x102"},    {"Home", false, "0x103"},   {"End", false, "0x104"},
      {"PPage", false, "0x107"},  {"NPage", false, "0x108"}, {"Up", false, "0x109"},     {"Left", false, "0x10B"},
      {"é", true, "0x082"},       {"Ω", true, "0x0EA"},      {"€", true, "0x1FF"},       {"A", true, "0x041"},
  };
  TmuxSession session(demo(GetParam()));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  int count = 0;
  for (const KeyCase& key : cases) {
    if (key.literal) {
      session.send_text(key.tmux_key);
    } else {
      session.send_keys({key.tmux_key});
    }
    // Appended: GCC 12 at -O3 takes `"#" + std::to_string(...)` for an
    // overlapping copy (a false -Wrestrict).
    const std::string expected = std::string("#").append(std::to_string(++count)).append(" key ").append(key.echo);
    EXPECT_TRUE(session.wait_for_text(expected)) << key.tmux_key << " under " << GetParam() << ":\n"
                                                 << session.row(echo_row);
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyDecoding, testing::Values("tmux-256color", "screen", "vt100"),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

// Keys as a terminal type's own description names them, and Alt with a
// digit (ESC and the digit, as Meta sends it) for the function keys that
// some terminals keep for themselves.
struct OwnKeysCase {
  const char* term;
  // Sent as they are.
  std::vector<std::string> bytes;
  // The code of the last key they make, and how many keys they make.
  const char* echo;
  int keys = 1;
};

const char* const kEveryTerm[] = {"tmux-256color", "screen", "vt100", "st-256color", "rxvt-unicode-256color"};

std::vector<OwnKeysCase> own_keys_cases() {
  std::vector<OwnKeysCase> cases = {
      // st names Ctrl-End only as the key that clears to the end of the screen.
      {"st-256color", {"\033[1;5F"}, "0x106"},
      {"st-256color", {"\033[1;5H"}, "0x105"},
      {"st-256color", {"\033[1;2R"}, "0x123"},
      // rxvt sends Shift-Fn as F(n+10), and its own Ctrl-Home and Ctrl-End.
      {"rxvt-unicode-256color", {"\033[25~"}, "0x123"},
      {"rxvt-unicode-256color", {"\033[23~"}, "0x121"},
      {"rxvt-unicode-256color", {"\033[34~"}, "0x12A"},
      {"rxvt-unicode-256color", {"\033[13~"}, "0x113"},
      {"rxvt-unicode-256color", {"\033[21~"}, "0x11A"},
      {"rxvt-unicode-256color", {"\033[8^"}, "0x106"},
      {"rxvt-unicode-256color", {"\033[7^"}, "0x105"},
  };
  for (const char* term : kEveryTerm) {
    cases.push_back({term, {"\0330"}, "0x11A"});
    cases.push_back({term, {"\0331"}, "0x111"});
    cases.push_back({term, {"\0339"}, "0x119"});
    // Escape with anything else after it is still Escape, and the rest
    // keys of their own.
    cases.push_back({term, {"\033a"}, "0x061", 2});
    cases.push_back({term, {"\033\033"}, "0x01B", 2});
    cases.push_back({term, {"\033", "1"}, "0x031", 2});
  }
  return cases;
}

class OwnKeys : public testing::TestWithParam<const char*> {};

TEST_P(OwnKeys, EchoesTheProgramsKey) {
  TmuxSession session(demo(GetParam()));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  int count = 0;
  for (const OwnKeysCase& key : own_keys_cases()) {
    if (std::string_view(key.term) != GetParam()) continue;
    const auto echo = [](int number, const char* code) {
      return std::string("#").append(std::to_string(number)).append(" key ").append(code);
    };
    for (const std::string& bytes : key.bytes) {
      session.send_bytes(bytes);
      // An Escape sent alone is read alone before what follows is sent.
      if (key.bytes.size() > 1 && bytes == "\033") {
        ASSERT_TRUE(session.wait_for_text(echo(count + 1, "0x01B"))) << session.dump();
      }
    }
    count += key.keys;
    const std::string expected = echo(count, key.echo);
    EXPECT_TRUE(session.wait_for_text(expected))
        << testing::PrintToString(key.bytes) << " under " << GetParam() << ":\n"
        << session.row(echo_row);
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, OwnKeys, testing::ValuesIn(kEveryTerm),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

TEST(TerminalSize, SmallPaneShowsTheNoticeAndDropsKeysUntilLargeEnough) {
  TmuxSession session(demo(default_term(), 70, 20));
  ASSERT_TRUE(session.wait_for_text("needs a terminal of at least 80 x 25")) << session.dump();
  ASSERT_TRUE(session.wait_for_text("(now 70 x 20). Press Ctrl-C to quit.")) << session.dump();
  session.send_keys({"q"});
  // Growing but still too small: the notice follows, and the q is dropped
  // whichever of the two the program takes first.
  session.resize(75, 22);
  ASSERT_TRUE(session.wait_for_text("(now 75 x 22)")) << session.dump();
  EXPECT_EQ(session.dump().find("70 x 20"), std::string::npos) << session.dump();
  session.resize(80, 25);
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  EXPECT_EQ(cells(session.row(window_top), window_left, 1), "╔");
  EXPECT_EQ(session.format("#{pane_dead}"), "0");
}

// A user who cannot make the terminal larger still has a way out, which ends
// the program as a termination signal would.
TEST(TerminalSize, TheNoticeSaysHowToQuitAndThatKeyGivesTheTerminalBack) {
  TmuxSession session(demo(default_term(), 70, 20));
  ASSERT_TRUE(session.wait_for_text("Press Ctrl-C to quit.")) << session.dump();
  session.send_keys({"C-c"});
  expect_terminal_given_back(session, 128 + SIGINT);
}

TEST(TerminalSize, LargerPaneShowsTheScreenCentred) {
  TmuxSession session(demo(default_term(), 100, 31));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  EXPECT_EQ(cells(session.row(3 + window_top), 10 + window_left, 1), "╔");
  EXPECT_EQ(cells(session.row(3), 10, 1), kShade);
  EXPECT_EQ(cells(session.row(2), 10, 1), " ");
  EXPECT_EQ(cells(session.row(3), 9, 1), " ");
}

TEST(TerminalGivenBack, AfterQTheNormalScreenReturnsWithExitStatusZero) {
  TmuxSession session(demo());
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  EXPECT_EQ(session.alternate_screen(), has_alternate_screen(default_term()));
  EXPECT_EQ(session.cursor_visible(), !can_hide_cursor(default_term()));
  session.send_keys({"q"});
  expect_terminal_given_back(session, 0);
}

// Clicks and the wheel come as keys at their cell of the screen, counted
// from the screen's corner however the terminal places it; the terminal
// is asked for button presses in SGR form, never for motion, and given
// back with the mouse its own again. The type names the mouse (kmous)
// under tmux-256color and screen, not under vt100.
class DemoMouse : public testing::TestWithParam<const char*> {};

TEST_P(DemoMouse, ComesAsKeysAtTheScreensCells) {
  TmuxSession session(demo(GetParam(), 100, 31));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  EXPECT_EQ(session.format("#{mouse_standard_flag} #{mouse_sgr_flag} #{mouse_button_flag} #{mouse_all_flag}"),
            "1 1 0 0");
  session.click(3 + 5, 10 + 10);
  EXPECT_TRUE(session.wait_for_text("#1 key 0x1E0 at 5,10")) << session.dump();
  session.wheel_down(3 + 24, 10 + 79);
  EXPECT_TRUE(session.wait_for_text("#2 key 0x1E2 at 24,79")) << session.dump();
  session.wheel_up(3, 10);
  EXPECT_TRUE(session.wait_for_text("#3 key 0x1E1 at 0,0")) << session.dump();
  // Beside the screen, or not the left button: nothing.
  session.click(2, 50);
  session.click(10, 9);
  session.send_text("\033[<2;30;10M\033[<0;30;10m");
  session.send_text("x");
  EXPECT_TRUE(session.wait_for_text("#4 key 0x078")) << session.dump();
  session.send_keys({"q"});
  expect_terminal_given_back(session, 0);
  EXPECT_EQ(session.format("#{mouse_any_flag}"), "0");
}

INSTANTIATE_TEST_SUITE_P(Terminals, DemoMouse, testing::Values("tmux-256color", "screen"),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

TEST(DemoWithoutMouse, IsLeftToATerminalTypeThatDoesNotReportIt) {
  TmuxSession session(demo("vt100"));
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  EXPECT_EQ(session.format("#{mouse_any_flag}"), "0");
}

class TerminationSignal : public testing::TestWithParam<int> {};

TEST_P(TerminationSignal, RestoresTheTerminalAndEnds) {
  TmuxSession session(demo());
  ASSERT_TRUE(demo_ready(session)) << session.dump();
  const auto demo_pid = session.child_pid();
  ASSERT_TRUE(demo_pid.has_value());
  ASSERT_EQ(kill(*demo_pid, GetParam()), 0);
  expect_terminal_given_back(session, 128 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& param_info) {
                           return test_support::identifier(sigabbrev_np(param_info.param));
                         });

}  // namespace
}  // namespace e2e
