/*
 * Runs the printing commands --sheet, --report and --list through the command line's own parser
 * and checks their status, standard output and error text. No terminal script is involved:
 * run_command_line returns when the command is done, so each result can be checked at once. The
 * fixture writes one saved game and a catalogue, and a test that needs other contents changes the
 * game in memory and writes it again before it runs a command. A refused command must leave
 * standard output empty and explain itself in the error text.
 */
#include "shell/print_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "data/catalogue.h"
#include "data/character_codec.h"
#include "fixtures/fixtures.h"
#include "reports/character_sheet.h"
#include "shell/command_run.h"
#include "support/case_names.h"
#include "support/program_fixture.h"

namespace {

// A game directory with a catalogue and GHSAVE1.SAV, whose party is slot 1.
class PrintCommands : public test_support::ProgramTest {
 protected:
  // Bert, in slot 1, is the whole party, and Anna, in slot 0, stands outside it. This lets a test
  // tell a command that goes by slot from one that goes by party.
  PrintCommands() {
    game.party_slots = {1};
    game.characters = {{.name = "Anna", .age = 20}, {.name = "Bert", .age = 30}};
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  // A change to this member does not reach the disk by itself; a test must write the file again
  // afterwards. Both members are initialised before the constructor's body runs, so it can already
  // use the catalogue declared below it.
  fixtures::SavedGameFixture game;
  fixtures::CatalogueFixture catalogue{.items = {{"Rope"}}, .saints = {"St. Anne"}, .formulae = {"Sleep"}};
};

TEST_F(PrintCommands, SheetIsTheTextOfTheRecordInThatSlot) {
  // The save is named in lower case although its file is in capitals, and slot 0 is a character
  // outside the party.
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--sheet", "ghsave1.sav", "0"});
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.err, "");
  // The expected sheet is built without the command, from the same character's bytes and the same
  // catalogue, so the two texts must agree in full.
  const auto loaded = data::parse_catalogue(fixtures::catalogue_bytes(catalogue), "GRIMHOLT.LST");
  data::EditBuffers anna;
  data::decode_character(fixtures::character_bytes(game.characters[0]), loaded->catalogue, anna);
  EXPECT_EQ(output.out, reports::character_sheet_text(anna, loaded->catalogue));
  EXPECT_NE(output.out.find("Anna"), std::string::npos);
}

TEST_F(PrintCommands, ReportHoldsThePartysSheetsOnly) {
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--report", "GHSAVE1.SAV"});
  EXPECT_EQ(output.status, 0) << output.err;
  // A search backwards from position 0 can match at the very start alone, so this checks that the
  // report begins with the file's name.
  EXPECT_EQ(output.out.rfind("GHSAVE1.SAV ", 0), 0u) << output.out;
  EXPECT_NE(output.out.find("Bert"), std::string::npos);
  EXPECT_EQ(output.out.find("Anna"), std::string::npos);
}

// The header names the game by its row in the list, from its own header,
// whether or not the list has room for it: a folder of many games costs
// nothing more.
TEST_F(PrintCommands, ReportHeadsWithTheGamesRowWhereverItWouldStandInTheList) {
  // For a text without a line break find gives npos, and the whole text is taken as the line.
  const auto first_line = [](const std::string& text) { return text.substr(0, text.find('\n')); };
  game.game_name = "Dunmere Road";
  dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
  const shell::CommandOutput alone = shell_tests::run_command_line(dir.path(), {"--report", "GHSAVE1.SAV"});
  ASSERT_EQ(alone.status, 0) << alone.err;
  EXPECT_NE(first_line(alone.out).find(game.game_name), std::string::npos) << alone.out;
  // A hundred names that the list shows before GHSAVE1.SAV.
  for (const char first : std::string_view("!#$%&()+-0")) {
    // Ten first characters with ten digits each make the hundred names, from GHSAVE!0.SAV to
    // GHSAVE09.SAV. Each of the ten comes before the character 1 in ASCII, so these names sort
    // ahead of GHSAVE1.SAV.
    for (char second = '0'; second <= '9'; ++second) {
      dir.write(std::string("SAVES/GHSAVE") + first + second + ".SAV", fixtures::saved_game_bytes(game));
    }
  }
  const shell::CommandOutput crowded = shell_tests::run_command_line(dir.path(), {"--report", "GHSAVE1.SAV"});
  ASSERT_EQ(crowded.status, 0) << crowded.err;
  EXPECT_EQ(first_line(crowded.out), first_line(alone.out));
}

// One line a character, in slot order, names and nicknames in columns and
// UTF-8, the party's order counted from 1.
TEST_F(PrintCommands, ListHasALineForEveryCharacter) {
  // The party's order differs from slot order on purpose: slot 2 is member 1, slot 0 is member 2,
  // and slot 1 is in no party.
  game.party_slots = {2, 0};
  // The byte 0x94 is ö in code page 437. The letter r after it is no hexadecimal digit, so the
  // escape ends where it should.
  game.characters = {
      {.name = "Anna", .nickname = "Anni"}, {.name = "Bert"}, {.name = "J\x94rg Weber", .nickname = "J\x94rg"}};
  dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--list", "GHSAVE1.SAV"});
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.err, "");
  // Columns are filled by characters and not by bytes: Jörg Weber has 10 characters but 11 bytes
  // in UTF-8, and its nickname still lines up with Anni.
  EXPECT_EQ(output.out,
            " 0  Anna                      Anni       party member 2 of 2\n"
            " 1  Bert                                 not in the party\n"
            " 2  Jörg Weber                Jörg       party member 1 of 2\n");
}

// A name picks the character whatever its case, and gives exactly the
// sheet its slot gives; none or more than one of that name is refused.
TEST_F(PrintCommands, SheetByNameIsTheSheetOfTheOneCharacterOfThatName) {
  // Anna and anna, in slots 0 and 2, become the same name when case is ignored, while slot 1 has a
  // name of its own.
  game.characters = {{.name = "Anna", .age = 20}, {.name = "J\x94rg Weber", .age = 30}, {.name = "anna", .age = 40}};
  dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
  // The capital Ö arrives as UTF-8 and must match the single byte of the small ö in the file, so
  // ignoring case has to reach beyond the ASCII letters.
  const shell::CommandOutput by_name = shell_tests::run_command_line(dir.path(), {"--sheet", "GHSAVE1.SAV", "JÖRG WEBER"});
  EXPECT_EQ(by_name.status, 0) << by_name.err;
  EXPECT_EQ(by_name.out, shell_tests::run_command_line(dir.path(), {"--sheet", "GHSAVE1.SAV", "1"}).out);
  EXPECT_NE(by_name.out.find("Jörg Weber"), std::string::npos);

  const shell::CommandOutput several = shell_tests::run_command_line(dir.path(), {"--sheet", "GHSAVE1.SAV", "ANNA"});
  EXPECT_EQ(several.status, shell::kExitRefused);
  EXPECT_EQ(several.out, "");
  EXPECT_EQ(several.err, "GHSAVE1.SAV has 2 characters named 'ANNA', in slots 0 and 2: give the slot instead.\n");

  const shell::CommandOutput none = shell_tests::run_command_line(dir.path(), {"--sheet", "GHSAVE1.SAV", "Bert"});
  EXPECT_EQ(none.status, shell::kExitRefused);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "GHSAVE1.SAV has no character named 'Bert'.\n");
}

TEST_F(PrintCommands, ListOfASaveThatIsNotThereIsRefused) {
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--list", "GHSAVE7.SAV"});
  EXPECT_EQ(output.status, shell::kExitRefused);
  EXPECT_EQ(output.out, "");
  EXPECT_NE(output.err.find("GHSAVE7.SAV"), std::string::npos) << output.err;
}

// One refused command: report chooses --report over --sheet, and slot matters for a sheet alone.
// The message is the full error text, in which @GAME_DIR@ stands for the test's own directory.
struct RefusalCase {
  const char* name;
  const char* save;
  int slot;
  bool report;
  const char* removed;  // a file taken away first, or ""
  std::string message;
  friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

// A save that is not there: the folder, and as many of the saves that are
// as one line takes.
TEST_F(PrintCommands, ASaveThatIsNotThereNamesTheFolderAndTheSavesThatAre) {
  const shell::CommandOutput one = shell_tests::run_command_line(dir.path(), {"--list", "GHSAVE9.SAV"});
  EXPECT_EQ(one.status, shell::kExitRefused);
  EXPECT_EQ(one.err, "GHSAVE9.SAV is not in " + saves + "; there are GHSAVE1.SAV\n");

  // Twenty more saves, numbered 10 to 29, bring the list to 21 names, far more than the line may
  // hold.
  for (int i = 10; i < 30; ++i) dir.write("SAVES/GHSAVE" + std::to_string(i) + ".SAV", fixtures::saved_game_bytes(game));
  const shell::CommandOutput many = shell_tests::run_command_line(dir.path(), {"--list", "GHSAVE9.SAV"});
  // The text searched for is 12 characters long, so the rest of the line starts at the first name.
  const std::string names = many.err.substr(many.err.find("; there are ") + 12);
  EXPECT_TRUE(names.starts_with("GHSAVE1.SAV GHSAVE10.SAV GHSAVE11.SAV")) << many.err;
  EXPECT_TRUE(names.ends_with(" ...\n")) << many.err;
  // The limit counts the closing dots and the line break too. Four names with them take 55
  // characters, while a fifth would bring the line to 68.
  EXPECT_LE(names.size(), 66u) << many.err;
}

class PrintCommandRefusals : public PrintCommands, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintCommandRefusals, GiveTheScreensTextAndStatusOne) {
  const RefusalCase& c = GetParam();
  // An empty string means that nothing is taken away; otherwise the file must go before the
  // command runs.
  if (*c.removed != '\0') std::filesystem::remove(dir.path() + c.removed);
  // GHSAVE1.SAV was written by the constructor and keeps its party; the emptied one goes into
  // GHSAVE2.SAV, which the empty_party case names.
  game.party_slots = {};
  dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(game));
  const shell::CommandOutput output =
      c.report ? shell_tests::run_command_line(dir.path(), {"--report", c.save}) : shell_tests::run_command_line(dir.path(), {"--sheet", c.save, std::to_string(c.slot)});
  EXPECT_EQ(output.status, shell::kExitRefused);
  EXPECT_EQ(output.out, "");
  std::string message = c.message;
  // The temporary directory is not known when the table of cases is built, so its path is put in
  // here, over the 10 characters of the mark.
  if (const std::size_t at = message.find("@GAME_DIR@"); at != std::string::npos) message.replace(at, 10, dir.path());
  EXPECT_EQ(output.err, message);
}

// The fixture's game has characters in slots 0 and 1, which makes slot 2 the first one it does not
// hold.
INSTANTIATE_TEST_SUITE_P(Cases, PrintCommandRefusals,
                         testing::Values(RefusalCase{"no_catalogue", "GHSAVE1.SAV", 0, false, "GRIMHOLT.LST",
                                                     "no GRIMHOLT.LST in @GAME_DIR@: start the editor in the game's "
                                                     "directory, or name it: grimholt-editor GAME_DIR ...\n"},
                                         RefusalCase{"slot_not_held", "GHSAVE1.SAV", 2, false, "",
                                                     "GHSAVE1.SAV holds no whole character record in slot 2.\n"},
                                         RefusalCase{"empty_party", "GHSAVE2.SAV", 0, true, "",
                                                     "No characters found in party\n"},
                                         RefusalCase{"not_a_file_name", "..", 0, true, "",
                                                     "\"..\" is not the name of a file in the saves directory.\n"}),
                         test_support::NamedAfter<&RefusalCase::name>{});

}  // namespace
