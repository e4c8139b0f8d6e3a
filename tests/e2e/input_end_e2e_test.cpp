#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/editor_steps.h"
#include "e2e/run_without_terminal.h"
#include "e2e/split_terminal.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/directory_snapshot.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// Loosely: a program that waits on keys that never come spends whole
// seconds of CPU in the time these cases take.
constexpr double kFractionOfASecond = 0.5;

void make_game_directory(const fixtures::TempDir& dir) {
  dir.make_directory("SAVES");
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  catalogue.saints = {"Saint Ulm"};
  catalogue.formulae = {"Kindling"};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
}

struct NoTerminalCase {
  const char* what;
  std::vector<std::string> arguments;
  // Empty: standard input is /dev/null.
  std::string standard_input;
  int status;
  std::string out_start;
  std::string err;
};

class NoTerminal : public testing::TestWithParam<NoTerminalCase> {};

// Neither standard input nor output is a terminal here.
TEST_P(NoTerminal, RefusesTheEditorAndStillAnswersTheCommandsThatNeedNone) {
  const NoTerminalCase& c = GetParam();
  fixtures::TempDir dir;
  make_game_directory(dir);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  std::vector<std::string> command = {GRIMHOLT_EDITOR_BINARY};
  command.insert(command.end(), c.arguments.begin(), c.arguments.end());
  const Finished finished = run_without_terminal(command, dir.path(), "", c.standard_input);
  EXPECT_EQ(finished.status, c.status);
  EXPECT_EQ(finished.out.substr(0, c.out_start.size()), c.out_start);
  EXPECT_EQ(finished.err, c.err.empty() ? "" : GRIMHOLT_EDITOR_BINARY + c.err);
  EXPECT_LT(finished.cpu_seconds, kFractionOfASecond);
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoTerminal,
    testing::Values(
        NoTerminalCase{"input_from_dev_null", {}, "", 1, "", ": standard input is not a terminal\n"},
        NoTerminalCase{"input_from_a_pipe", {}, "q\n", 1, "", ": standard input is not a terminal\n"},
        NoTerminalCase{"a game directory too", {"."}, "q\n", 1, "", ": standard input is not a terminal\n"},
        NoTerminalCase{"help", {"--help"}, "", 0, "Usage: ", ""},
        NoTerminalCase{"version", {"--version"}, "q\n", 0, "Grimholt Save Game Editor ", ""},
        NoTerminalCase{"report", {"--report", "GHSAVE01.SAV"}, "", 0, "GHSAVE01.SAV ", ""},
        NoTerminalCase{"sheet", {"--sheet", "GHSAVE01.SAV", "0"}, "", 0, "", ""}),
    test_support::NamedAfter<&NoTerminalCase::what>{});

struct HalfTerminalCase {
  const char* what;
  // Run by sh with the editor as $0.
  const char* script;
  const char* message;
};

class HalfTerminal : public testing::TestWithParam<HalfTerminalCase> {};

// One of the two streams is the pane's terminal: the refusal lands on the
// user's normal screen, which was never taken over.
TEST_P(HalfTerminal, RefusesBeforeTheScreenIsTouched) {
  fixtures::TempDir dir;
  make_game_directory(dir);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {"sh", "-c", std::string(GetParam().script) + "; echo \"exit=$?\"; exec sleep 60",
                     GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(session.wait_for_text("exit=1")) << session.dump();
  // The program's path may be long enough to wrap the line.
  EXPECT_TRUE(session.wait_for_line(std::string(GRIMHOLT_EDITOR_BINARY) + ": " + GetParam().message))
      << session.dump();
  EXPECT_FALSE(session.alternate_screen());
  EXPECT_TRUE(session.cursor_visible());
  EXPECT_EQ(session.dump().find("Grimholt"), std::string::npos) << session.dump();
  test_support::DirectorySnapshot after = test_support::snapshot_of(dir.path());
  after.erase("out");
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfTerminal,
    testing::Values(HalfTerminalCase{"keys_from_a_pipe", "echo q | \"$0\"", "standard input is not a terminal"},
                    HalfTerminalCase{"screen_into_a_file", "\"$0\" > out", "standard output is not a terminal"}),
    test_support::NamedAfter<&HalfTerminalCase::what>{});

struct KeysEndCase {
  const char* what;
  // Typed, each after the text before it is on the screen.
  std::vector<std::pair<std::string, std::string>> steps;
};

class KeysEnd : public testing::TestWithParam<KeysEndCase> {};

// The keys come from a terminal of their own, which goes away while the
// editor waits: the program ends as after a hang-up, with nothing of an
// unsaved edit written and its screen's terminal as it found it.
TEST_P(KeysEnd, EndsAsAHangUpDoesAndGivesTheTerminalBack) {
  fixtures::TempDir dir;
  make_game_directory(dir);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  SplitTerminal run({GRIMHOLT_EDITOR_BINARY}, dir.path(), "xterm-256color");
  ASSERT_TRUE(run.wait_for_output("Load a saved game file.")) << run.output();
  for (const auto& [keys, answer] : GetParam().steps) {
    run.type(keys);
    ASSERT_TRUE(run.wait_for_output(answer)) << "after " << keys << ":\n" << run.output();
  }
  const std::size_t written_before_the_end = run.output().size();
  run.end_keys();
  const Ended ended = run.wait_for_end();
  EXPECT_EQ(ended.status, 129);
  EXPECT_LT(ended.cpu_seconds, kFractionOfASecond);
  // The terminal's normal screen and cursor back, and its modes as before.
  const std::string hand_back = run.output().substr(written_before_the_end);
  EXPECT_NE(hand_back.find("\x1b[?1049l"), std::string::npos) << hand_back;
  EXPECT_NE(hand_back.find("\x1b[?25h"), std::string::npos) << hand_back;
  const termios modes = run.screen_modes();
  EXPECT_EQ(modes.c_lflag, run.modes_before().c_lflag);
  EXPECT_EQ(modes.c_iflag, run.modes_before().c_iflag);
  EXPECT_EQ(modes.c_oflag, run.modes_before().c_oflag);
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysEnd,
    testing::Values(KeysEndCase{"at_the_main_menu", {}},
                    KeysEndCase{"in_an_unsaved_edit",
                                {{"l", "Cursor keys scroll"},
                                 {"\r", "Name of saved game file to use"},
                                 {"\r", "The Lone Pilgrim"},
                                 {"e", "Edit Characters."},
                                 {"c", "this character."},
                                 {"Zed", "Press the F10 key to save"}}}),
    test_support::NamedAfter<&KeysEndCase::what>{});

}  // namespace
}  // namespace e2e
