/*
 * Checks the History window from end to end: what its rows say, that looking at it writes nothing,
 * and that putting a version back restores the exact bytes while the replaced game is backed up
 * too. Each test first runs the editor several times to build up numbered backups, then opens the
 * window with F9 in a further session and compares the screen with the files on disk. Backup 0 is
 * the newest, and the window's rows follow the same order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup_history.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/directory_snapshot.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// Joins the file's name to the game name given in the fixture's constructor; if the two differ,
// load_proposed_game waits in vain.
constexpr std::string_view kStatus = "GHSAVE01.SAV Ford Road";

// GHSAVE01.SAV with florins 5, changed by the real program in tmux.
class History : public testing::Test {
 protected:
  History() {
    dir.make_directory("SAVES");
    fixtures::SavedGameFixture game = test_support::saved_game("Ford Road", 2);
    game.party_values.florins = 5;
    game_path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  }

  TmuxOptions editor(std::string term = default_term()) const {
    TmuxOptions options;
    options.working_directory = dir.path();
    options.term = std::move(term);
    // The shell passes the binary in as $0, prints its exit status and then sleeps, which keeps
    // the pane alive to be read. That is why these tests look for "exit=0" instead of calling
    // quit(), which waits for the pane to die.
    options.command = {"sh", "-c", "\"$0\"; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_EDITOR_BINARY};
    return options;
  }

  // One run of the editor that sets the party's florins and quits.
  void run_setting_florins(std::string_view florins) {
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    TmuxSession session(editor());
    ASSERT_TRUE(load_proposed_game(session, kStatus));
    ASSERT_TRUE(press(session, {"e"}, "Edit Characters."));
    ASSERT_TRUE(press(session, {"p"}, "Party's Florins."));
    // F6 makes the typed number replace the old one: 5 becomes 11, with no digit of the 5 left in
    // it.
    session.send_keys({"F6"});
    session.send_text(florins);
    ASSERT_TRUE(accept_form(session, "Edit Party information."));
    ASSERT_TRUE(press(session, {"Escape"}, "Edit Characters or Party"));
    ASSERT_TRUE(press(session, {"q"}, "exit=0"));
  }

  // The rows of the History window, from the row below its title.
  static std::vector<std::string> rows_below_title(const TmuxSession& session, int count) {
    // Gives an empty vector when the title is not on the screen, so callers check the size before
    // they index. The screen must have at least count rows below the title.
    const std::vector<std::string> screen = session.screen();
    for (std::size_t row = 0; row < screen.size(); ++row) {
      if (screen[row].find("History of GHSAVE01.SAV") == std::string::npos) continue;
      return {screen.begin() + static_cast<std::ptrdiff_t>(row) + 1,
              screen.begin() + static_cast<std::ptrdiff_t>(row) + 1 + count};
    }
    return {};
  }

  // The time the question asks about, and what follows it.
  static std::string question(const TmuxSession& session) {
    const std::string screen = session.dump();
    const std::size_t at = screen.find(" as it was at ");
    // The 14 is the length of " as it was at ", so the result starts at the time itself and stops
    // before " (Y/N)?". With no question up it is empty.
    return at == std::string::npos ? "" : screen.substr(at + 14, screen.find(" (Y/N)?", at) - at - 14);
  }

  fixtures::Bytes backup(int number) const {
    return fixtures::read_file(data::numbered_backup_path(game_path, number));
  }

  fixtures::TempDir dir;
  std::string game_path;
};

// Three runs that each change the game, then F9 in a fourth: the rows,
// newest first, with what changed since each; N and Escape change nothing;
// Y on the second row puts that version back and keeps every version.
TEST_F(History, ShowsTheRunsAndPutsTheSecondBack) {
  // Ends up oldest first, with florins 5, 11, 22 and 33 at indexes 0 to 3, while backups are
  // numbered newest first.
  std::vector<fixtures::Bytes> versions = {fixtures::read_file(game_path)};
  for (const std::string_view florins : {"11", "22", "33"}) {
    ASSERT_NO_FATAL_FAILURE(run_setting_florins(florins));
    versions.push_back(fixtures::read_file(game_path));
  }
  // The last run turned 22 into 33, so the newest backup holds the game with 22.
  ASSERT_EQ(backup(0), versions[2]);

  TmuxSession session(editor());
  ASSERT_TRUE(press(session, {"F9"}, "No saved game loaded - please load a game first.")) << "nothing loaded yet";
  ASSERT_TRUE(press(session, {"Escape"}, "Load a saved game file."));
  ASSERT_TRUE(load_proposed_game(session, kStatus));
  ASSERT_TRUE(press(session, {"F9"}, "History of GHSAVE01.SAV"));
  // Asks for one row more than there are backups: the fourth must be the window's bottom border,
  // which proves that no further row follows. Each row reads from the backup's value to the
  // present one, so 33 stands on the right in all three.
  const std::vector<std::string> rows = rows_below_title(session, 4);
  ASSERT_EQ(rows.size(), 4u) << session.dump();
  EXPECT_NE(rows[0].find("  party florins 22 -> 33 "), std::string::npos) << session.dump();
  EXPECT_NE(rows[1].find("  party florins 11 -> 33 "), std::string::npos) << session.dump();
  EXPECT_NE(rows[2].find("  party florins 5 -> 33 "), std::string::npos) << session.dump();
  EXPECT_NE(rows[3].find("└"), std::string::npos) << "three rows\n" << session.dump();

  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  ASSERT_TRUE(press(session, {"Enter"}, " Put back GHSAVE01.SAV as it was at "));
  session.send_keys({"n"});
  // The question must be gone before Escape is sent, so that the key closes the window and not the
  // question.
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("(Y/N)?") == std::string::npos; }))
      << session.dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("History of") == std::string::npos; }))
      << session.dump();
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before) << "nothing written by opening, answering N or closing";

  ASSERT_TRUE(press(session, {"F9"}, "History of GHSAVE01.SAV"));
  // One Down from the newest row reaches backup 1, the game with 11 florins, which is versions[1].
  ASSERT_TRUE(press(session, {"Down", "Enter"}, " Put back GHSAVE01.SAV as it was at "));
  ASSERT_TRUE(press(session, {"y"}, " GHSAVE01.SAV is back as it was at "));
  ASSERT_TRUE(press(session, {"Space"}, "Load a saved game file."));
  EXPECT_NE(session.dump().find(kStatus), std::string::npos) << session.dump();
  EXPECT_EQ(fixtures::read_file(game_path), versions[1]) << "byte for byte the second row's backup";
  // Putting back moves every backup up by one number: the replaced game with 33 becomes 0, and
  // those with 22, 11 and 5 become 1, 2 and 3.
  EXPECT_EQ(backup(0), versions[3]) << "the game as it was, backed up first";
  EXPECT_EQ(backup(1), versions[2]);
  EXPECT_EQ(backup(2), versions[1]);
  EXPECT_EQ(backup(3), versions[0]);

  ASSERT_TRUE(press(session, {"F9"}, "History of GHSAVE01.SAV"));
  const std::vector<std::string> after = rows_below_title(session, 4);
  ASSERT_EQ(after.size(), 4u) << session.dump();
  // The game now has 11 florins, so the newest row reads 33 -> 11, and the third row is the very
  // version that was put back.
  EXPECT_NE(after[0].find("  party florins 33 -> 11 "), std::string::npos) << session.dump();
  EXPECT_NE(after[2].find("  the same as now "), std::string::npos) << session.dump();
  ASSERT_TRUE(press(session, {"Escape", "q"}, "exit=0"));
}

// The mouse as in a choice list: the wheel moves, a click on a row asks
// about that row.
TEST_F(History, AClickOnARowAndTheWheel) {
  ASSERT_NO_FATAL_FAILURE(run_setting_florins("11"));
  ASSERT_NO_FATAL_FAILURE(run_setting_florins("22"));
  // Backups an hour apart, so that each row's question names its own time.
  const auto now = std::filesystem::file_time_type::clock::now();
  // The two runs leave backup 0 with 11 florins and backup 1 with 5; the game itself has 22.
  std::filesystem::last_write_time(data::numbered_backup_path(game_path, 0), now - std::chrono::hours(1));
  std::filesystem::last_write_time(data::numbered_backup_path(game_path, 1), now - std::chrono::hours(2));
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());

  TmuxSession session(editor("tmux-256color"));
  ASSERT_TRUE(load_proposed_game(session, kStatus));
  ASSERT_TRUE(press(session, {"F9"}, "History of GHSAVE01.SAV"));
  // The press above has already seen the title, so the search below comes to an end.
  int title_row = 0;
  while (session.row(title_row).find("History of") == std::string::npos) ++title_row;
  const std::string first_row = session.row(title_row + 1);
  // With two backups, one turn of the wheel moves from the first row to the last, although the
  // pointer stays over the first.
  session.wheel_down(title_row + 1, 10);
  ASSERT_TRUE(press(session, {"Enter"}, " Put back GHSAVE01.SAV as it was at "));
  const std::string last_row = question(session);
  session.send_keys({"n"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("(Y/N)?") == std::string::npos; }));
  session.click(title_row + 1, 30);
  ASSERT_TRUE(session.wait_for_text(" Put back GHSAVE01.SAV as it was at ")) << session.dump();
  EXPECT_NE(question(session), last_row) << "the wheel went to the last row, the click took the first";
  // The time in the question must be the one printed on the clicked row, as read before the wheel
  // moved.
  EXPECT_NE(first_row.find(" " + question(session) + "  party florins 11 -> 22"), std::string::npos) << first_row;
  ASSERT_TRUE(press(session, {"Escape"}, "What changed since each backup."));
  ASSERT_TRUE(press(session, {"Escape", "q"}, "exit=0"));
  // Compared after the editor has exited, so that a write made while quitting would show up too.
  EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
}

}  // namespace
}  // namespace e2e
