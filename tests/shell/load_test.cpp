/*
 * Plays whole sessions of choosing and loading a saved game, and checks the status window, the
 * message box and, where it matters, the files afterwards. The expect_ helpers queue probes among
 * the keys, so nothing is checked until run() plays the script; files and locks a session needs
 * from its start must be in place before that call. A name reaches the form either from the list,
 * with one Enter to pick the row and one to accept the form, or by typing, after Escape has closed
 * the list. A refusal must leave the status window showing the game loaded before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "fixtures/fixtures.h"
#include "game_directory.h"
#include "platform/file_lock.h"
#include "shell/program.h"
#include "support/case_names.h"
#include "support/keys.h"
#include "support/not_writable.h"
#include "support/scripted_terminal.h"

namespace {

using term::Key;
namespace keys = term::keys;

using test_support::letter;
using test_support::saved_game;

// The status window's text row, trailing blanks dropped.
std::string status_text(const test_support::ScriptedTerminal& t) {
  // Blanks in front are dropped as well, so the tests compare the text alone, wherever in the row
  // it starts.
  std::string text = t.text(19, 3, 74);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// These are the list's full rows for the two games the base fixture writes; the status window is
// expected to show the same text.
constexpr const char* kFirstRow = "GHSAVE1.SAV  Hollow Crown At the ford 12/3/1402 9";
constexpr const char* kSecondRow = "GHSAVE2.SAV  Second Road At the ford 12/3/1402 9";

class Load : public shell_tests::GameDirectoryTest {
 protected:
  // The base fixture writes no catalogue, so a small one with a single item is added before the
  // program starts.
  Load() {
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Sword"}};
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  // The whole text must match, not a part of it. The string is captured by value because the probe
  // runs inside run(), long after this call has returned.
  void expect_status(std::string expected) {
    terminal.probe(
        [expected](const test_support::ScriptedTerminal& t) { EXPECT_EQ(status_text(t), expected) << t.dump(); });
  }
  // Looks for a part of row 9, so a test can leave out the path of the temporary game directory.
  // The box stays open after the probe, and the script must close it with Escape before it goes
  // on.
  void expect_message(std::string expected) {
    terminal.probe([expected](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(9).find(expected), std::string::npos) << t.dump();
      EXPECT_NE(t.row_text(10).find("Press ESCape to Continue...."), std::string::npos);
    });
  }
};

TEST_F(Load, TheChoiceListOpensAtOnceAndTheChosenRowShows) {
  terminal.type(letter('l'));
  // The block starts at row 8, which puts the Game field in row 11 and the two games in rows 13
  // and 14.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // The selection form and, over its lower border, the list below its
    // field.
    EXPECT_EQ(t.text_block(8, 0, 9, 80),
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░╔══════════════════════════════════════════════════════════════╗░░░░░░░░░\n"
              "░░░░░░░║                                                              ║░░░░░░░░░\n"
              "░░░░░░░║ Game:                                                        ║░░░░░░░░░\n"
              "░┌─────────────────────────────────────────────────────────────────────────────┐\n"
              "░│GHSAVE1.SAV  Hollow Crown At the ford 12/3/1402 9                            │\n"
              "░│GHSAVE2.SAV  Second Road At the ford 12/3/1402 9                             │\n"
              "░└─────────────────────────────────────────────────────────────────────────────┘\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n");
    EXPECT_EQ(t.cell(10, 71).attr, 0x08);  // the form's shadow
    EXPECT_EQ(t.text(24, 0, 42), "Cursor keys scroll, <ENTER> selects and <E");
  });
  // This Enter closes the list and puts the chosen name into the field. Nothing is loaded yet: the
  // form still waits for an Enter of its own.
  terminal.type({keys::down, keys::enter});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(11, 15, 12), "GHSAVE2.SAV ") << t.dump();
    EXPECT_EQ(t.text(24, 0, 30), "Name of saved game file to use");
  });
  terminal.type(keys::enter);
  expect_status(kSecondRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

TEST_F(Load, ATypedLowerCaseNameLoads) {
  terminal.type({letter('l'), keys::escape});
  terminal.type_text("ghsave1.sav");
  terminal.type(keys::enter);
  expect_status(kFirstRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// Another copy of the editor holds the game: it loads, to be looked at, and
// the user is told that it cannot be saved here.
TEST_F(Load, AGameAnotherCopyHoldsLoadsAndSaysItCanOnlyBeViewed) {
  // The lock is held by a local variable, so it lasts until after run() has played the load.
  const platform::Outcome<platform::FileLock> other_copy = platform::FileLock::take(saves + "GHSAVE1.SAV");
  ASSERT_TRUE(other_copy);
  terminal.type({letter('l'), keys::escape});
  terminal.type_text("GHSAVE1.SAV");
  terminal.type(keys::enter);
  expect_message("GHSAVE1.SAV is open in another copy of the editor - it can only be viewed.");
  terminal.type(keys::escape);
  expect_status(kFirstRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// A game this user may not write loads the same way, and says so.
TEST_F(Load, AGameThatCannotBeWrittenLoadsAndSaysItCanOnlyBeViewed) {
  // This object too must outlive run(), since the load happens there and not where the keys are
  // queued.
  const test_support::NotWritable not_writable(saves + "GHSAVE1.SAV", {dir.path(), saves});
  terminal.type({letter('l'), keys::escape});
  terminal.type_text("GHSAVE1.SAV");
  terminal.type(keys::enter);
  expect_message("GHSAVE1.SAV is read-only - it can only be viewed.");
  terminal.type(keys::escape);
  expect_status(kFirstRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// This copy's own lock on a game never stands in the way of loading it
// again, and goes with the run.
TEST_F(Load, LoadingTheSameGameAgainMeetsNoLock) {
  for (int i = 0; i < 2; ++i) {
    terminal.type({letter('l'), keys::escape});
    terminal.type_text("GHSAVE1.SAV");
    terminal.type(keys::enter);
    expect_status(kFirstRow);
  }
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  // Taking the lock succeeds here because run() has returned and given up its own.
  EXPECT_TRUE(platform::FileLock::take(saves + "GHSAVE1.SAV"));
}

// The list shows names upper-cased; the status still finds the row of the
// file loaded, however its name and its folder are spelt on disk.
TEST_F(Load, TheStatusShowsTheLoadedGameWhateverTheCaseOfItsName) {
  struct Case {
    const char* what;
    const char* folder;
    const char* file;
  };
  for (const Case c : {Case{"lower-case file", "SAVES", "ghsave1.sav"},
                       Case{"lower-case folder", "saves", "GHSAVE1.SAV"}, Case{"both", "saves", "GhSave1.Sav"}}) {
    SCOPED_TRACE(c.what);
    // The file is renamed while its folder is still called SAVES, because the path in saves spells
    // it so; the folder follows. After the run the same two renames are undone in reverse order,
    // so the next round again finds SAVES/GHSAVE1.SAV.
    std::filesystem::rename(saves + "GHSAVE1.SAV", saves + c.file);
    std::filesystem::rename(saves, dir.path() + c.folder);
    for (const Key key : {letter('l'), keys::enter, keys::enter}) terminal.type(key);
    expect_status(kFirstRow);
    // Opening the character editor shows that the game itself is in use, and not merely that a row
    // of the list was matched.
    terminal.type({letter('e'), letter('c')});
    terminal.probe([](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(2).find("Character Editor"), std::string::npos) << t.dump();
    });
    // M and Escape lead back to the main menu, where q ends this round's run; the next round
    // queues a new script.
    terminal.type({letter('M'), keys::escape, letter('q')});
    EXPECT_EQ(run(), 0);
    std::filesystem::rename(dir.path() + c.folder, dir.path() + "SAVES");
    std::filesystem::rename(saves + c.file, saves + "GHSAVE1.SAV");
  }
}

TEST_F(Load, EscapeLeavesTheStatusAsItWas) {
  // The first Escape closes the list and the second the form, before any game has been loaded.
  terminal.type({letter('l'), keys::escape, keys::escape});
  expect_status("None Selected");
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// The status window shows the last row of game_list that begins with the
// typed name; a game loaded under a name no row begins with keeps the text.
TEST_F(Load, TheStatusShowsTheLastRowThatBeginsWithTheName) {
  // Neither name below has a row of its own to show. No row begins with OTHER.SAV, so the first
  // game's text stays; GHSAVE begins both GHSAVE1.SAV and GHSAVE2.SAV, so the later of these is
  // shown although the game loaded is No Extension.
  dir.write("SAVES/OTHER.SAV", fixtures::saved_game_bytes(saved_game("Unlisted", 1)));
  dir.write("SAVES/GHSAVE", fixtures::saved_game_bytes(saved_game("No Extension", 1)));
  terminal.type({letter('l'), keys::enter, keys::enter});
  expect_status(kFirstRow);
  // F6 blanks the field before a name is typed into it.
  terminal.type({letter('l'), keys::escape, keys::f6});
  terminal.type_text("other.sav");
  terminal.type(keys::enter);
  expect_status(kFirstRow);
  terminal.type({letter('l'), keys::escape, keys::f6});
  terminal.type_text("ghsave");
  terminal.type(keys::enter);
  expect_status(kSecondRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

// Two files whose names differ only in case are listed as they are spelt,
// and the one picked is the one the editor writes.
TEST_F(Load, OfTwoNamesDifferingInCaseThePickedFileIsTheOneWritten) {
  fixtures::SavedGameFixture lower = saved_game("Lower Road", 1);
  lower.characters[0].name = "Anna";
  // This needs a file system that tells case apart; on another the write would replace
  // GHSAVE1.SAV.
  dir.write("SAVES/ghsave1.sav", fixtures::saved_game_bytes(lower));
  const fixtures::Bytes upper_before = fixtures::read_file(saves + "GHSAVE1.SAV");
  // Two steps down pass GHSAVE1.SAV and GHSAVE2.SAV, so the lower-case name is the third row.
  terminal.type({letter('l'), keys::down, keys::down, keys::enter});
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(11, 15, 12), "ghsave1.sav ") << t.dump(); });
  terminal.type(keys::enter);
  expect_status("ghsave1.sav  Lower Road At the ford 12/3/1402 9");
  terminal.type({letter('e'), letter('c')});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(4, 12, 4), "Anna") << t.dump(); });
  // F6 blanks the name first, so that nothing of the longer Anna is left behind Zed.
  terminal.type({letter('E'), keys::f6});
  terminal.type_text("Zed");
  terminal.type({keys::f10, letter('y'), letter('M'), keys::escape, letter('q')});
  EXPECT_EQ(run(), 0);

  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE1.SAV"), upper_before);
  // The expected file is the fixture with this one name changed, so a save that altered any other
  // byte would fail here.
  lower.characters[0].name = "Zed";
  EXPECT_EQ(fixtures::read_file(saves + "ghsave1.sav"), fixtures::saved_game_bytes(lower));
}

// One name that must be refused: name labels the test case, typed goes into the form, and
// message_part must appear in the message box.
struct Refusal {
  const char* name;
  const char* typed;
  const char* message_part;
  friend void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name << ": " << c.typed; }
};

class LoadRefusals : public Load, public testing::WithParamInterface<Refusal> {};

// Each refusal is shown, and the game loaded before stays current.
TEST_P(LoadRefusals, KeepThePreviousGame) {
  // The party size claims two members although the game holds no character at all.
  fixtures::SavedGameFixture empty = saved_game("Empty", 0);
  empty.party_size = 2;
  dir.write("SAVES/GHSAVE3.SAV", fixtures::saved_game_bytes(empty));
  // Six of the seven characters are put in the party, which is more than the editor accepts.
  fixtures::SavedGameFixture crowded = saved_game("Crowded", 7);
  crowded.party_slots = {0, 1, 2, 3, 4, 5};
  dir.write("SAVES/GHSAVE4.SAV", fixtures::saved_game_bytes(crowded));
  fixtures::SavedGameFixture short_file = saved_game("Short", 3);
  short_file.cut_to = 600;
  dir.write("SAVES/GHSAVE5.SAV", fixtures::saved_game_bytes(short_file));
  // Opening a FIFO for reading normally waits for a writer, and there is none here. The refusal
  // must therefore come without such a wait, or the run would hang.
  ASSERT_EQ(::mkfifo((saves + "GHSAVE6.SAV").c_str(), 0600), 0);
  // Neither file is spelt GHSAVE7.SAV. The typed name fits both once case is ignored, so there is
  // no exact match to prefer.
  dir.write("SAVES/GhSave7.sav", fixtures::saved_game_bytes(saved_game("One", 1)));
  dir.write("SAVES/ghsave7.sav", fixtures::saved_game_bytes(saved_game("Other", 1)));

  // A game is loaded first, so that the refusal has something to leave in place.
  terminal.type({letter('l'), keys::enter, keys::enter});
  expect_status(kFirstRow);
  // The field now starts with GHSAVE1.SAV, and F6 clears it for the name under test.
  terminal.type({letter('l'), keys::escape, keys::f6});
  terminal.type_text(GetParam().typed);
  terminal.type(keys::enter);
  expect_message(GetParam().message_part);
  terminal.type(keys::escape);
  expect_status(kFirstRow);
  // The next selection starts from the current game's name.
  terminal.type({letter('l'), keys::escape});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(11, 15, 12), "GHSAVE1.SAV "); });
  terminal.type({keys::escape, letter('q')});
  EXPECT_EQ(run(), 0);
}

// Where the message part is a bare file name, the test asks just that the message names the file.
// The FIFO's part begins at /SAVES/, because the folder in front of it differs from run to run.
INSTANTIATE_TEST_SUITE_P(Cases, LoadRefusals,
                         testing::Values(Refusal{"missing", "GHSAVE9.SAV", "GHSAVE9.SAV: No such file or directory"},
                                         Refusal{"no_characters", "GHSAVE3.SAV", "No characters found for this game"},
                                         Refusal{"party_too_large", "GHSAVE4.SAV", "GHSAVE4.SAV"},
                                         Refusal{"too_short", "GHSAVE5.SAV", "GHSAVE5.SAV"},
                                         Refusal{"fifo", "GHSAVE6.SAV", "/SAVES/GHSAVE6.SAV: Not a regular file"},
                                         Refusal{"path_separator", "../X.SAV",
                                                 "\"../X.SAV\" is not the name of a file"},
                                         Refusal{"dot_dot", "..", "\"..\" is not the name of a file"},
                                         Refusal{"could_mean_two_files", "GHSAVE7.SAV",
                                                 "\"GHSAVE7.SAV\" could mean GhSave7.sav or ghsave7.sav."}),
                         test_support::NamedAfter<&Refusal::name>{});

// Under a game directory too deep for a message box, the refusal still
// names the file and says why.
using DeepGameDirectory = test_support::ProgramTest;

TEST_F(DeepGameDirectory, RefusalsKeepTheFileNameAndTheReason) {
  // The two folder names and the slash between them take 81 characters, so the path is wider than
  // the box before any file name is added.
  const std::string game_dir = dir.make_directory(std::string(50, 'g') + "/" + std::string(30, 'h'));
  ASSERT_GT(game_dir.size(), 76u);
  std::filesystem::create_directory(game_dir + "SAVES");
  fixtures::write_file(game_dir + "SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(saved_game("Hollow Crown", 2)));
  ASSERT_EQ(::mkfifo((game_dir + "SAVES/GHSAVE2.SAV").c_str(), 0600), 0);
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Sword"}};
  fixtures::write_file(game_dir + "GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));

  for (const std::string typed : {"GHSAVE9.SAV", "GHSAVE2.SAV"}) {
    terminal.type({letter('l'), keys::escape, keys::f6});
    terminal.type_text(typed);
    terminal.type(keys::enter);
    // As much of the path's end is kept as fits in 76 characters. With the folder of 30 letters
    // the first message would take 79, so its path is cut back to SAVES; the second takes 72 with
    // that folder and keeps it.
    const std::string expected = typed == "GHSAVE9.SAV"
                                     ? ".../SAVES/GHSAVE9.SAV: No such file or directory"
                                     : ".../" + std::string(30, 'h') + "/SAVES/GHSAVE2.SAV: Not a regular file";
    // The box shows 76 characters: a longer text would lose its end.
    terminal.probe([expected](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(9).find(expected), std::string::npos) << t.dump();
    });
    terminal.type(keys::escape);
  }
  terminal.type(letter('q'));
  std::string out;
  // The program is started directly because its game directory is the deep one and not the
  // fixture's own.
  EXPECT_EQ(shell::run_program(terminal, printer, game_dir, [&out](std::string_view text) { out += text; }), 0);
}

}  // namespace
