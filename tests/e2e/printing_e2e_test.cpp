/*
 * Checks the text of printed character sheets and party reports, from the screens into files and
 * from the command line into standard output. Fixture travellers with known scores are written
 * into a saved game, the real editor prints them, and the result is compared with literal sheets
 * or, for the command line, with the files the screens made. Further tests print into a pipe that
 * is read late, into a full device, and from saves or slots that cannot be printed. Runs in tmux
 * use the editor's forms; runs without a terminal look at exit status, standard output and
 * standard error.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "data/game_list.h"
#include "data/saved_game.h"
#include "e2e/run_without_terminal.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "platform/binary_file.h"
#include "platform/fixed_text.h"
#include "platform/open_error.h"
#include "support/case_names.h"

namespace e2e {
namespace {

// Builds a character whose scores count up by one from `first_score`, so each score on the sheet
// has a value of its own and two swapped fields show at once. Code 0 for the item, the saint and
// the formula picks the first name of each list in the catalogue.
fixtures::CharacterFixture traveller(const std::string& name, const std::string& nickname, int first_score) {
  fixtures::CharacterFixture c;
  c.name = name;
  c.nickname = nickname;
  c.age = 33;
  // With 10 as the first score, index 0 is 10 and index 7 is 17, which the sheet shows as "End:
  // 10 / 17"; index 14 is 24, shown as WEdge.
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = first_score + static_cast<int>(i);
  c.equipment = {{.code = 0, .quality = 9, .quantity = 3}};
  c.saints = {0};
  c.formulae = {0};
  return c;
}

// The sheets of the two travellers below, as UTF-8 files hold them.
const std::string jorg_sheet =
    "Jörg Weber                       Jörg              Age: 33\n"
    "\n"
    "End:  10 / 17      WEdge: 24      Alch : 31      Heal : 37\n"
    "Str:  11 / 18      WImp : 25      Relg : 32      Arti : 38\n"
    "Agl:  12 / 19      WFll : 26      Virt : 33      Stlth: 39\n"
    "Per:  13 / 20      WPol : 27      SpkC : 34      StrWs: 40\n"
    "Int:  14 / 21      WThr : 28      SpkL : 35      Ride : 41\n"
    "Chr:  15 / 22      WBow : 29      R&W  : 36      WdWse: 42\n"
    " DF:  16 / 23      WMsl : 30\n"
    "\n"
    "Equipment      Qual Qty  Saints               Formulas\n"
    "Ashwood Staff     9   3  Saint Ulm            Kindling                       \n"
    "\n\n";
// The same layout with the scores counted from 1: index 0 and index 7 give "End:   1 /  8".
const std::string anna_sheet =
    "Anna                             Anni              Age: 33\n"
    "\n"
    "End:   1 /  8      WEdge: 15      Alch : 22      Heal : 28\n"
    "Str:   2 /  9      WImp : 16      Relg : 23      Arti : 29\n"
    "Agl:   3 / 10      WFll : 17      Virt : 24      Stlth: 30\n"
    "Per:   4 / 11      WPol : 18      SpkC : 25      StrWs: 31\n"
    "Int:   5 / 12      WThr : 19      SpkL : 26      Ride : 32\n"
    "Chr:   6 / 13      WBow : 20      R&W  : 27      WdWse: 33\n"
    " DF:   7 / 14      WMsl : 21\n"
    "\n"
    "Equipment      Qual Qty  Saints               Formulas\n"
    "Ashwood Staff     9   3  Saint Ulm            Kindling                       \n"
    "\n\n";

// As strings, sheets that differ are reported by the test framework as readable text, not as lists
// of byte values.
std::string text_of(const fixtures::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The editor in tmux: "Print" in the character editor and "Report" in the
// main menu, each to a file in the game's directory.
TEST(PrintingEndToEnd, CharacterSheetAndPartyReportToFiles) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.game_name = "Two Roads";
  // The report's total is in pfennigs, 240 to the florin and 12 to the groschen: 150 * 240 + 1 *
  // 12 + 2 = 36014. The bank notes do not count towards it.
  game.party_values = {.florins = 150, .groschens = 1, .pfennigs = 2, .fame = 77, .bank_notes = 5, .stone_quality = 3};
  // The party order is the reverse of the record order: the report must begin with record 1, Anna,
  // while the character editor opens on record 0, Jörg.
  game.party_slots = {1, 0};
  // The save holds ö as the single byte 0x94, its place in the DOS code page, and the sheets must
  // hold it as UTF-8. The escape ends at the r, which is no hex digit.
  game.characters = {traveller("J\x94rg Weber", "J\x94rg", 10), traveller("Anna", "Anni", 1)};
  const std::string path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  catalogue.saints = {"Saint Ulm"};
  catalogue.formulae = {"Kindling"};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  // Read before the editor starts, as the reference for the checks that printing leaves the save
  // alone.
  const fixtures::Bytes before = fixtures::read_file(path);
  auto file = platform::BinaryFile::open(path, platform::FileMode::read_only);
  // The report's first line must be the game's row in the list of saves without its trailing
  // blanks. The row is built here by the program's own functions, so this test ties the two
  // together and does not spell out the row's format.
  const std::string display_line(platform::without_trailing_blanks(
      data::game_list_row("GHSAVE01.SAV", data::read_save_summary(file.value(), "GHSAVE1.SAV").value())));

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Two Roads"));

  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(open_print_to_file(session, "p"));
  session.send_text("SHEET.TXT");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("Print To") == std::string::npos; }))
      << session.dump();
  EXPECT_EQ(text_of(fixtures::read_file(dir.path() + "SHEET.TXT")), jorg_sheet);

  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(open_print_to_file(session, "r"));
  session.send_text("PARTY.TXT");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("Print To") == std::string::npos; }))
      << session.dump();
  ASSERT_TRUE(quit(session));

  // Read after the editor has quit. The sheets follow the party order, Anna before Jörg.
  EXPECT_EQ(text_of(fixtures::read_file(dir.path() + "PARTY.TXT")),
            display_line +
                "\n"
                "   Fame: 77\n"
                "Florins: 150   Groschens: 1   Pfennigs: 2   (total: 36014)\n"
                " Pstone: 3\n\n" +
                anna_sheet + jorg_sheet);
  EXPECT_EQ(fixtures::read_file(path), before);

  // The same texts without the screen, standard input and output not a
  // terminal; nothing is written.
  const Finished sheet = run_without_terminal({GRIMHOLT_EDITOR_BINARY, "--sheet", "GHSAVE01.SAV", "0"}, dir.path());
  EXPECT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_EQ(sheet.out, text_of(fixtures::read_file(dir.path() + "SHEET.TXT")));
  EXPECT_EQ(sheet.err, "");
  // The name is given in lower case and must still find GHSAVE01.SAV, with the same report as from
  // the screen.
  const Finished report = run_without_terminal({GRIMHOLT_EDITOR_BINARY, "--report", "ghsave01.sav"}, dir.path());
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out, text_of(fixtures::read_file(dir.path() + "PARTY.TXT")));
  // Run from the root directory, with the save's full path and the game's directory as arguments:
  // the names of items, saints and formulae must come from the catalogue there, not from the
  // working directory.
  const Finished elsewhere =
      run_without_terminal({GRIMHOLT_EDITOR_BINARY, "--report", path, dir.path()}, "/");
  EXPECT_EQ(elsewhere.out, report.out) << elsewhere.err;
  EXPECT_EQ(fixtures::read_file(path), before);
}

// A sheet into a FIFO that is read slowly: while the write waits, the
// terminal shows the banner, not the form that asked for the name.
TEST(PrintingEndToEnd, TheBannerIsUpWhileTheSheetWaitsOnItsReader) {
#if defined(F_SETPIPE_SZ)
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  fixtures::CharacterFixture c = traveller("J\x94rg Weber", "J\x94rg", 10);
  // The loops below add number 0 again, so the entries made by `traveller` have to go first.
  c.saints.clear();
  c.formulae.clear();
  // About 100 lines of 77 characters: more than the smallest pipe holds.
  for (int i = 0; i < 100; ++i) {
    catalogue.saints.push_back("Saint " + std::to_string(i));
    c.saints.push_back(i);
  }
  for (int i = 0; i < 60; ++i) {
    catalogue.formulae.push_back("Formula " + std::to_string(i));
    c.formulae.push_back(i);
  }
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  fixtures::SavedGameFixture game;
  game.game_name = "Slow Road";
  game.party_slots = {0};
  game.characters = {c};
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  const std::string fifo = dir.path() + "SLOW.TXT";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Open for reading first, so that the editor's open finds a reader; then
  // read nothing until the banner has been seen.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // O_NONBLOCK lets the open return before there is a writer; a blocking open would wait here for
  // an editor that has not been started yet.
  ASSERT_GE(reader, 0);
  // Sets the pipe to 4096 bytes. The sheet's 100 long lines come to about 7700, so the editor's
  // write has to wait until this test reads.
  ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Slow Road"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(open_print_to_file(session, "p"));
  session.send_text("SLOW.TXT");
  session.send_keys({"Enter"});
  // Nothing has been read so far, so the editor cannot have finished the sheet and the banner has
  // to stay up.
  EXPECT_TRUE(session.wait_for_text(" Printing Jörg ")) << session.dump();
  EXPECT_EQ(session.dump().find("Print To"), std::string::npos) << session.dump();

  std::string sheet;
  const auto give_up = std::chrono::steady_clock::now() + 5s;
  for (;;) {
    char chunk[4096];
    const ssize_t got = ::read(reader, chunk, sizeof chunk);
    // A read gives 0 when no writer has the pipe open, and fails with EAGAIN when one has it open
    // but no bytes are waiting.
    if (got == 0) break;
    if (got > 0) {
      sheet.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    ASSERT_EQ(errno, EAGAIN);
    // The deadline is looked at just when the pipe is empty, so a sheet that keeps coming is not
    // cut off.
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the sheet never ended";
    // Waits at most 20 ms for more bytes or for the writer to close, then goes round to read and
    // check the deadline again.
    pollfd wait_for_more{reader, POLLIN, 0};
    ::poll(&wait_for_more, 1, 20);
  }
  ::close(reader);
  // More than the pipe holds: proof that the write did have to wait, without which the banner
  // check would show little.
  EXPECT_GT(sheet.size(), 4096u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix:
  // the name, with ö as two UTF-8 bytes.
  EXPECT_EQ(sheet.rfind("J\xc3\xb6rg Weber ", 0), 0u) << sheet.substr(0, 80);
  EXPECT_TRUE(session.wait_until([&] { return session.dump().find(" Printing ") == std::string::npos; }))
      << session.dump();
  ASSERT_TRUE(press(session, {"m"}, "Edit Characters."));
  session.send_keys({"Escape", "q"});
  // The editor is the pane's own command here, with no shell around it, so its end shows as a dead
  // pane.
  EXPECT_TRUE(session.wait_until([&] { return session.format("#{pane_dead}") == "1"; })) << session.dump();
#else
  // In a pipe of the usual size the whole sheet could fit, and the write would not wait at all.
  GTEST_SKIP() << "no way to make a pipe smaller than a sheet here";
#endif
}

// A full disk under standard output is a failure, not a sheet: the reason
// on standard error and exit status 1, as for a print file not written whole.
TEST(SheetWithoutTheScreen, AStandardOutputThatTakesNothingIsReportedAndExitsOne) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.party_slots = {0};
  game.characters = {traveller("Anna", "Anni", 1)};
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({.items = {{"Ashwood Staff"}}}));
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--sheet", "GHSAVE01.SAV", "0"},
                                                    std::vector<std::string>{"--report", "GHSAVE01.SAV"}}) {
    std::vector<std::string> command = {GRIMHOLT_EDITOR_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Each write to /dev/full fails with ENOSPC, whose text ends the message expected below.
    const Finished finished = run_without_terminal(command, dir.path(), "/dev/full");
    EXPECT_EQ(finished.status, 1) << arguments[0];
    EXPECT_EQ(finished.err, std::string(GRIMHOLT_EDITOR_BINARY) + ": could not write to standard output: No space left on device\n")
        << arguments[0];
  }
}

struct SheetRefusalCase {
  const char* name;
  std::vector<std::string> arguments;
  // After the program's name; "@SAVES@" stands for the saves folder's path.
  std::string message;
  // Found by the test framework through the argument's type; failures then show the case's name
  // instead of the struct's raw bytes.
  friend void PrintTo(const SheetRefusalCase& c, std::ostream* out) { *out << c.name; }
};

class SheetRefusal : public testing::TestWithParam<SheetRefusalCase> {};

// The refusals of the screens, on standard error, with exit status 1.
TEST_P(SheetRefusal, SaysWhyOnStandardErrorAndExitsOne) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.party_slots = {0};
  game.characters = {traveller("Anna", "Anni", 1)};
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  // Set after the first save is written, so GHSAVE01.SAV is whole and just GHSAVE02.SAV is cut to
  // 100 bytes.
  game.cut_to = 100;
  dir.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(game));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({.items = {{"Ashwood Staff"}}}));
  std::vector<std::string> command = {GRIMHOLT_EDITOR_BINARY};
  command.insert(command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Finished finished = run_without_terminal(command, dir.path());
  EXPECT_EQ(finished.status, 1);
  // A refusal leaves standard output empty, so a caller that redirects it gets no partial sheet.
  EXPECT_EQ(finished.out, "");
  std::string message = GetParam().message;
  // The folder's path is known only once the temporary directory exists, so the table holds a
  // marker of 7 characters that is replaced here.
  if (const std::size_t at = message.find("@SAVES@"); at != std::string::npos) {
    message.replace(at, 7, dir.path() + "SAVES/");
  }
  EXPECT_EQ(finished.err, std::string(GRIMHOLT_EDITOR_BINARY) + ": " + message);
}

// The game has one character, so slot 1 is the first that is not held. The list of saves in the
// last message names the damaged GHSAVE02.SAV as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetRefusal,
    testing::Values(SheetRefusalCase{"slot_not_held", {"--sheet", "GHSAVE01.SAV", "1"},
                                     "GHSAVE01.SAV holds no whole character record in slot 1.\n"},
                    SheetRefusalCase{"damaged", {"--report", "GHSAVE02.SAV"},
                                     "GHSAVE02.SAV is damaged - it is too short for a saved game.\n"},
                    SheetRefusalCase{"missing", {"--sheet", "GHSAVE09.SAV", "0"},
                                     "GHSAVE09.SAV is not in @SAVES@; there are GHSAVE01.SAV GHSAVE02.SAV\n"}),
    test_support::NamedAfter<&SheetRefusalCase::name>{});

}  // namespace
}  // namespace e2e
