/*
 * Drives the real editor in a tmux session through printing a character sheet to a typed file
 * name, and checks what that does to the game's directory. A table gives the preparation, the
 * name, the question or message expected and the one file that may change; a single test body
 * plays each case and skips the steps whose strings are empty. Two directory snapshots, taken
 * before the editor starts and after it has quit, must be equal apart from that one file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/directory_snapshot.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

fixtures::Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

struct PrintFileCase {
  const char* what;
  // Runs after the common files are written and before the first snapshot, so the links it makes
  // belong to the state that must survive.
  std::function<void(const fixtures::TempDir&)> prepare;
  // UTF-8, as a keyboard sends it.
  std::string typed;
  // The question asked, and the key that answers it; none when empty.
  std::string question;
  std::string answer;
  // The message shown after; none when empty.
  std::string message;
  // The file that gets the sheet; none when empty.
  std::string made;
};

class PrintFile : public testing::TestWithParam<PrintFileCase> {};

// Print in the character editor, to a file: only `made` changes, and the
// editor goes on and quits cleanly.
TEST_P(PrintFile, AsksOrRefusesAndChangesNothingElse) {
  const PrintFileCase& c = GetParam();
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  dir.write("NOTES.TXT", bytes_of("my own notes\n"));
  c.prepare(dir);
  test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());

  TmuxOptions options;
  options.working_directory = dir.path();
  // The shell runs the editor as its $0, prints the exit status and then sleeps: the pane outlives
  // the editor, so the status and the state of the terminal can still be read.
  options.command = {"sh", "-c", "\"$0\"; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(open_print_to_file(session, "p"));
  if (!c.typed.empty()) session.send_text(c.typed);
  session.send_keys({"Enter"});
  if (!c.question.empty()) {
    ASSERT_TRUE(session.wait_for_text(c.question)) << session.dump();
    session.send_keys({c.answer});
  }
  if (!c.message.empty()) {
    ASSERT_TRUE(session.wait_for_text(c.message)) << session.dump();
    session.send_keys({"Escape"});
  }
  // After n or Escape there is no message to wait for; the closed form is the sign that the answer
  // was taken.
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("Print To") == std::string::npos; }))
      << session.dump();
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(press(session, {"q"}, "exit=0"));
  // The shell still holds the pane, so these two see what the editor left behind.
  EXPECT_FALSE(session.alternate_screen());
  EXPECT_TRUE(session.cursor_visible());

  test_support::DirectorySnapshot after = test_support::snapshot_of(dir.path());
  if (!c.made.empty()) {
    ASSERT_TRUE(after.contains(c.made)) << c.made;
    const fixtures::Bytes& sheet = after[c.made];
    // NOTES.TXT starts as "my own notes", so finding "Age:" shows that a sheet took its place. The
    // reference points into the snapshot and must be read before the entry is erased.
    EXPECT_NE(std::string(sheet.begin(), sheet.end()).find("Age:"), std::string::npos);
    after.erase(c.made);
    // A replaced NOTES.TXT is in both snapshots with different bytes; a new file has no entry here
    // to erase.
    before.erase(c.made);
  }
  EXPECT_EQ(after, before);
}

const auto nothing = [](const fixtures::TempDir&) {};
const char* const kReplaceNotes = " NOTES.TXT exists - replace it (Y/N)? ";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFile,
    testing::Values(
        PrintFileCase{"existing file kept with n", nothing, "NOTES.TXT", kReplaceNotes, "n", "", ""},
        PrintFileCase{"existing file kept with escape", nothing, "NOTES.TXT", kReplaceNotes, "Escape", "", ""},
        PrintFileCase{"existing file replaced with y", nothing, "NOTES.TXT", kReplaceNotes, "y", "", "NOTES.TXT"},
        PrintFileCase{"a new file", nothing, "SHEET.TXT", "", "", "", "SHEET.TXT"},
        PrintFileCase{"dangling link into the saves",
                      [](const fixtures::TempDir& d) {
                        // The target is resolved from the link's own folder, and SAVES holds just
                        // GHSAVE01.SAV: printing through the link would create a new file among
                        // the saves.
                        std::filesystem::create_symlink("SAVES/GHSAVE7.SAV", d.path() + "D7");
                      },
                      "D7", "", "", "D7 is a symbolic link - not printed to", ""},
        PrintFileCase{"link to a case twin of a game",
                      [](const fixtures::TempDir& d) {
                        std::filesystem::create_symlink("SAVES/ghsave1.sav", d.path() + "D1");
                      },
                      "D1", "", "", "D1 is a symbolic link - not printed to", ""},
        PrintFileCase{"a new name in the saves folder", nothing, "SAVES/N.TXT", "", "",
                      "SAVES/N.TXT is in the game's saves folder - not printed there", ""},
        PrintFileCase{"a second name of the game",
                      [](const fixtures::TempDir& d) {
                        // A hard link is no symbolic link, and this one lies outside SAVES: what
                        // ties it to the game is the shared inode.
                        std::filesystem::create_hard_link(d.path() + "SAVES/GHSAVE01.SAV", d.path() + "HARD");
                      },
                      "HARD", "", "", "HARD is one of the game's own files - not printed over", ""},
        PrintFileCase{"accented letters", nothing, "été.txt", "", "", "", "été.txt"},
        PrintFileCase{"blank name", nothing, "", "", "", "No file name given.", ""}),
    test_support::NamedAfter<&PrintFileCase::what>{});

}  // namespace
}  // namespace e2e
