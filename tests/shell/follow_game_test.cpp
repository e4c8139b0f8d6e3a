/*
 * Changes saved games on disk in the middle of a scripted session and checks what the main menu
 * and the load list then show. A test queues its whole script first, keys and probes together, and
 * run() plays it in that order. A probe can therefore look at the screen, or change the folder, at
 * its own place between two keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/fixtures.h"
#include "game_directory.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;
using test_support::letter;
using test_support::saved_game;

// The terminal's key files_changed stands for the folder's watch.
class FollowTheGame : public shell_tests::GameDirectoryTest {
 protected:
  FollowTheGame() { dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{})); }

  // Escape closes the list that opens over the name field, so that the typed text reaches the
  // field.
  void load_first_game() {
    terminal.type({letter('l'), keys::escape});
    terminal.type_text("GHSAVE1.SAV");
    terminal.type(keys::enter);
  }
  void expect_row(int row, std::string text) {
    terminal.probe([row, text](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(row).find(text), std::string::npos) << "row " << row << ": " << text << "\n" << t.dump();
    });
  }
};

// No edit open: loaded again at once, the status window right, the message
// there until the next key.
TEST_F(FollowTheGame, TheMainMenuShowsTheGameAsTheGameLeftIt) {
  load_first_game();
  expect_row(19, "GHSAVE1.SAV  Hollow Crown At the ford 12/3/1402 9");
  // Written from a probe, the new game arrives after the first load; a plain write here would be
  // on disk before run() starts.
  terminal.probe([this](const test_support::ScriptedTerminal&) {
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(saved_game("Iron Gate", 2)));
  });
  terminal.type(keys::files_changed);
  expect_row(19, "GHSAVE1.SAV  Iron Gate At the ford 12/3/1402 9");
  expect_row(24, "GHSAVE1.SAV was changed by another program - loaded again.");
  terminal.type(keys::down);
  expect_row(24, "Edit");
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(terminal.script_done());
}

TEST_F(FollowTheGame, TheMainMenuSaysAtOnceThatTheGameIsGone) {
  load_first_game();
  terminal.probe([this](const test_support::ScriptedTerminal&) { std::filesystem::remove(saves + "GHSAVE1.SAV"); });
  terminal.type(keys::files_changed);
  expect_row(24, "GHSAVE1.SAV is gone - another program deleted or renamed it.");
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// The lists show the folder as it is when they open.
TEST_F(FollowTheGame, TheLoadListShowsAGameSavedAfterTheStart) {
  terminal.probe([this](const test_support::ScriptedTerminal&) {
    dir.write("SAVES/GHSAVE3.SAV", fixtures::saved_game_bytes(saved_game("Third Way", 2)));
  });
  terminal.type(letter('l'));
  // The list's first two games stand in rows 13 and 14, so a third comes in row 15.
  expect_row(15, "GHSAVE3.SAV  Third Way At the ford 12/3/1402 9");
  terminal.type({keys::escape, keys::escape, letter('q')});
  EXPECT_EQ(run(), 0);
}

}  // namespace
