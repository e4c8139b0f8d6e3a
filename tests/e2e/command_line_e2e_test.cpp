/*
 * Runs the built editor as a child process without a terminal and checks its exit status, standard
 * output and standard error. Two tables of cases drive it, one run inside a game directory and one
 * from a folder beside two games, where the saves are named by path. For both, a fixture
 * constructor writes the saves and catalogues, the test body puts the program before the case's
 * arguments, and the result is compared with the case's fields. A last test, outside the tables,
 * runs the program under a memory limit.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/run_without_terminal.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// Both the command that is run and the prefix expected on its error messages. Constants of one
// source file are initialised from top to bottom, so this must stay above kUsage, which is built
// from it.
const std::string kProgram = GRIMHOLT_EDITOR_BINARY;
// Names the program by a fixed short name, where the line before it in a message starts with
// kProgram as it was run.
const std::string kTryHelp = "Try 'grimholt-editor --help'.\n";

// Each option and each fault of the command line, run by the real program
// without a terminal in a game directory with two saved games: the exit
// status, a line that standard output holds (or none for an empty one) and
// all of standard error.
struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  // In this table 2 stands for a faulty command line or an unusable game directory, and 1 for a
  // character that the save cannot supply.
  int status;
  // Found anywhere in the output, and it may span lines, as kVersion does. Empty is a demand, not
  // a wildcard: the program must then print nothing.
  std::string out_holds;
  // Compared whole, so the final newline counts, and an empty string means that the program must
  // stay silent.
  std::string err;
  // GoogleTest finds this friend by the argument's type and prints a failing case as its command
  // line, such as " --sheet GHSAVE01.SAV 0", instead of raw bytes.
  friend void PrintTo(const CommandCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) *out << ' ' << argument;
  }
};

class CommandLineTable : public testing::TestWithParam<CommandCase> {
 protected:
  // GoogleTest builds a new fixture object for each case, so no case sees what another did to the
  // files.
  CommandLineTable() {
    dir.make_directory("SAVES");
    fixtures::SavedGameFixture pilgrim = test_support::saved_game("The Lone Pilgrim", 3);
    // Slot 2 leads the party and slot 0 follows, so the "list" case expects slot 0 as member 2 of
    // 2, slot 2 as member 1 of 2 and slot 1 outside the party. Order and omission both show.
    pilgrim.party_slots = {2, 0};
    pilgrim.characters[0].name = "Anna";
    pilgrim.characters[1].name = "Bert";
    pilgrim.characters[1].nickname = "Bertie";
    // Differs from slot 0's name only in case. Since names are matched without regard to case,
    // asking for "Anna" finds slots 0 and 2 and is refused, while "BERT" finds slot 1 alone.
    pilgrim.characters[2].name = "anna";
    dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(pilgrim));
    // The game's name is also the text that the two report cases look for.
    dir.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(test_support::saved_game("Fame: 0", 3)));
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Ashwood Staff"}};
    // Needed even by cases that show no item: --list refuses a directory without this file, as
    // "no_catalogue" in the second table shows.
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }
  fixtures::TempDir dir;
};

TEST_P(CommandLineTable, StatusAndOutput) {
  std::vector<std::string> command = {kProgram};
  command.insert(command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  // Runs inside the game directory, so cases that name no GAME_DIR, and relative ones such as "."
  // or "SAVES", resolve against it.
  const Finished finished = run_without_terminal(command, dir.path());
  EXPECT_EQ(finished.status, GetParam().status) << finished.err;
  if (GetParam().out_holds.empty()) {
    EXPECT_EQ(finished.out, "");
  } else {
    EXPECT_NE(finished.out.find(GetParam().out_holds), std::string::npos) << finished.out;
  }
  EXPECT_EQ(finished.err, GetParam().err);
}

const std::string kVersion =
    "Grimholt Save Game Editor 1.1\n"
    "Copyright (C) 2026 The Grimholt Save Game Editor authors\n"
    "Licence: MIT <https://opensource.org/license/mit>\n";
// Only the first line of the help; as the output is searched and not compared whole, the option
// list after it can change freely.
const std::string kUsage = "Usage: " + kProgram + " [OPTION]... [GAME_DIR]\n";

// Builds a case for a fault in the command line itself: status 2, no output and two lines of
// error. With "unrecognized option '--bogus'" the error is kProgram, ": ", that text and a
// newline, then kTryHelp. Refusals without the hint, such as a missing game directory, are written
// out as a CommandCase.
CommandCase bad(const char* name, std::vector<std::string> arguments, const std::string& error) {
  return {name, std::move(arguments), 2, "", kProgram + ": " + error + "\n" + kTryHelp};
}

// An option's value may follow it or be joined by "=", and "--" ends the options. "--no" is
// ambiguous because it begins both --no-backup and --no-mouse. A new option with that beginning
// keeps the case valid, but one that shares a beginning with another option can make abbreviations
// ambiguous too.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTable,
    testing::Values(
        CommandCase{"version", {"--version"}, 0, kVersion, ""}, CommandCase{"short_version", {"-V"}, 0, kVersion, ""},
        CommandCase{"help", {"--help"}, 0, kUsage, ""}, CommandCase{"short_help", {"-h"}, 0, kUsage, ""},
        CommandCase{"help_after_other_options", {"--no-backup", "--mono", "-h"}, 0, kUsage, ""},
        CommandCase{"sheet", {"--sheet", "GHSAVE01.SAV", "0"}, 0, "End: ", ""},
        CommandCase{"sheet_with_equals", {"--sheet=GHSAVE01.SAV", "1", "."}, 0, "End: ", ""},
        CommandCase{"report_with_equals", {"--report=ghsave02.sav"}, 0, "Fame: 0", ""},
        CommandCase{"report_with_the_directory_after_the_options_end",
                    {"--report", "GHSAVE02.SAV", "--", "."},
                    0,
                    "Fame: 0",
                    ""},
        CommandCase{"sheet_by_name", {"--sheet=GHSAVE01.SAV", "BERT"}, 0, "Bert ", ""},
        CommandCase{"list",
                    {"--list", "GHSAVE01.SAV"},
                    0,
                    " 0  Anna                                 party member 2 of 2\n"
                    " 1  Bert                      Bertie     not in the party\n"
                    " 2  anna                                 party member 1 of 2\n",
                    ""},
        CommandCase{
            "sheet_by_a_name_two_have",
            {"--sheet", "GHSAVE01.SAV", "Anna"},
            1,
            "",
            kProgram + ": GHSAVE01.SAV has 2 characters named 'Anna', in slots 0 and 2: give the slot instead.\n"},
        CommandCase{"sheet_by_a_name_none_has",
                    {"--sheet", "GHSAVE01.SAV", "Carl"},
                    1,
                    "",
                    kProgram + ": GHSAVE01.SAV has no character named 'Carl'.\n"},
        bad("list_without_save", {"--list"}, "option '--list' requires an argument"),
        CommandCase{"sheet_of_a_slot_the_party_lacks",
                    {"--sheet", "GHSAVE01.SAV", "7"},
                    1,
                    "",
                    kProgram + ": GHSAVE01.SAV holds no whole character record in slot 7.\n"},
        bad("unknown_option", {"--bogus"}, "unrecognized option '--bogus'"),
        bad("unknown_short_option", {"-q"}, "invalid option -- 'q'"),
        bad("ambiguous_option", {"--no"}, "option '--no' is ambiguous"),
        bad("missing_value", {"--report"}, "option '--report' requires an argument"),
        bad("value_where_none_goes", {"--no-mouse=1"}, "option '--no-mouse' doesn't allow an argument"),
        bad("sheet_without_slot", {"--sheet=GHSAVE01.SAV"}, "option '--sheet' needs a SLOT or NAME after SAVE"),
        bad("two_game_directories", {"SAVES", "."}, "too many arguments: '.'"),
        bad("option_twice", {"--mono", "--mono"}, "option '--mono' given twice"),
        bad("screen_option_with_report", {"--report=GHSAVE01.SAV", "--mono"},
            "option '--mono' is for the editor's screen, not for '--report'"),
        CommandCase{"missing_game_directory",
                    {"NO-SUCH-DIR"},
                    2,
                    "",
                    kProgram + ": cannot use NO-SUCH-DIR as the game directory: No such file or directory\n"},
        CommandCase{"file_as_game_directory",
                    {"--no-mouse", "GRIMHOLT.LST"},
                    2,
                    "",
                    kProgram + ": cannot use GRIMHOLT.LST as the game directory: Not a directory\n"}),
    test_support::NamedAfter<&CommandCase::name>{});

// Run from a folder beside two games, the saves named by paths: each path
// into a SAVES folder (in any case) brings its own game, and every refusal
// says who speaks and what is wrong: the exit status, a line that standard
// output holds (or none), and how standard error begins.
struct ElsewhereCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string out_holds;
  // Leaves out the program's name, which the test puts in front. Only the start is compared, so
  // paths and system messages after it stay open; empty means no error output at all.
  std::string err_begins;
  friend void PrintTo(const ElsewhereCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) *out << ' ' << argument;
  }
};

class FromElsewhere : public testing::TestWithParam<ElsewhereCase> {
 protected:
  // top/pilgrim/SAVES/GHSAVE01.SAV, GHSAVE02.SAV and its catalogue;
  // top/other/saves/GHSAVE01.SAV with a catalogue that names its item
  // otherwise; top/elsewhere/, where the program runs, holds an export of
  // the first.
  FromElsewhere() {
    top.make_directory("pilgrim");
    top.make_directory("pilgrim/SAVES");
    top.make_directory("other");
    top.make_directory("other/saves");
    top.make_directory("elsewhere");
    fixtures::SavedGameFixture pilgrim = test_support::saved_game("The Lone Pilgrim", 2);
    pilgrim.characters[0].name = "Anna";
    // Code 0 picks the first catalogue item, so a sheet reads "Ashwood Staff" or "Birch Staff" and
    // thereby tells which catalogue was used.
    pilgrim.characters[0].equipment = {{.code = 0, .extra = 0, .quality = 50, .quantity = 3, .wt = 0}};
    top.write("pilgrim/SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(pilgrim));
    top.write("pilgrim/SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(test_support::saved_game("Second", 2)));
    top.write("pilgrim/GRIMHOLT.LST", fixtures::catalogue_bytes({.items = {{"Ashwood Staff"}}}));
    // Changed after the first save is written, so the two GHSAVE01.SAV files differ in age and
    // "diff_of_two_games" has a line to find.
    pilgrim.characters[0].age = 60;
    top.write("other/saves/GHSAVE01.SAV", fixtures::saved_game_bytes(pilgrim));
    top.write("other/GRIMHOLT.LST", fixtures::catalogue_bytes({.items = {{"Birch Staff"}}}));
    // A second name of pilgrim's SAVES folder, as a user may keep one.
    EXPECT_EQ(::symlink("../pilgrim/SAVES", (top.path() + "elsewhere/current").c_str()), 0);
    // Makes the game.json that the "import" case reads. It comes from the very save it is imported
    // into, hence the expected "nothing to change".
    const Finished exported = run_without_terminal(
        {kProgram, top.path() + "pilgrim", "--export", "GHSAVE01.SAV", "-o", top.path() + "elsewhere/game.json"},
        top.path());
    EXPECT_EQ(exported.status, 0) << exported.err;
  }
  fixtures::TempDir top;
};

TEST_P(FromElsewhere, StatusOutputAndTheStartOfTheMessage) {
  std::vector<std::string> command = {kProgram};
  command.insert(command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Finished finished = run_without_terminal(command, top.path() + "elsewhere");
  EXPECT_EQ(finished.status, GetParam().status) << finished.err;
  if (GetParam().out_holds.empty()) {
    EXPECT_EQ(finished.out, "");
  } else {
    EXPECT_NE(finished.out.find(GetParam().out_holds), std::string::npos) << finished.out;
  }
  if (GetParam().err_begins.empty()) {
    EXPECT_EQ(finished.err, "");
  } else {
    EXPECT_TRUE(finished.err.starts_with(kProgram + ": " + GetParam().err_begins)) << finished.err;
    // Since only the beginning is compared, this keeps the rest in bounds: a refusal is exactly
    // one line.
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1) << finished.err;
  }
}

// Relative to elsewhere/, the folder the program is run from.
const std::string kFirst = "../pilgrim/SAVES/GHSAVE01.SAV";

// For --diff the status carries the result: 0 and no output for equal saves, 1 for differences, 2
// when there is no backup to compare with. A bare save name looks in the working folder, which has
// no catalogue here. A game directory given outright decides over the save's path: with "../other"
// the sheet shows "Birch Staff" although kFirst lies under pilgrim.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromElsewhere,
    testing::Values(
        ElsewhereCase{"list", {"--list", kFirst}, 0, " 0  Anna", ""},
        ElsewhereCase{"sheet", {"--sheet", kFirst, "0"}, 0, "Ashwood Staff", ""},
        ElsewhereCase{"report", {"--report", kFirst}, 0, "Fame: ", ""},
        ElsewhereCase{"export", {"--export", kFirst}, 0, "\"item\": \"Ashwood Staff\"", ""},
        ElsewhereCase{"import", {"--import", kFirst, "game.json"}, 0, "GHSAVE01.SAV: nothing to change", ""},
        ElsewhereCase{"backups", {"--backups", kFirst}, 0, "GHSAVE01.SAV has no backups", ""},
        ElsewhereCase{"restore", {"--restore", kFirst}, 1, "", "GHSAVE01.SAV has no backup 0: "},
        // The folder as it really is, however the path spells it.
        ElsewhereCase{"list_through_a_dot_in_saves", {"--list", "../pilgrim/SAVES/./GHSAVE01.SAV"}, 0, " 0  Anna", ""},
        ElsewhereCase{"sheet_through_a_link_to_saves", {"--sheet", "current/GHSAVE01.SAV", "0"}, 0, "Ashwood Staff",
                      ""},
        ElsewhereCase{"sheet_by_an_absolute_path_in_saves_of_another_case",
                      {"--sheet", "../other/saves/ghsave01.sav", "0"}, 0, "Birch Staff", ""},
        // Each read with its own catalogue: the same item by two names.
        ElsewhereCase{"diff_of_two_games",
                      {"--diff", kFirst, "../other/saves/GHSAVE01.SAV"}, 1, "slot 0 Anna: Age ", ""},
        ElsewhereCase{"diff_of_the_same_save", {"--diff", kFirst, kFirst}, 0, "", ""},
        ElsewhereCase{"a_game_directory_named_wins", {"../other", "--sheet", kFirst, "0"}, 0, "Birch Staff", ""},
        ElsewhereCase{"no_catalogue", {"--list", "GHSAVE01.SAV"}, 1, "", "no GRIMHOLT.LST in "},
        ElsewhereCase{"output_folder_missing",
                      {"--export", kFirst, "-o", "/nonexistent/x.json"}, 1, "",
                      "x.json: there is no folder /nonexistent/"},
        ElsewhereCase{"diff_without_a_backup", {"--diff", "../pilgrim/SAVES/GHSAVE02.SAV"}, 2, "",
                      "GHSAVE02.SAV has no backup yet"},
        ElsewhereCase{"save_not_there", {"--list", "../pilgrim/SAVES/GHSAVE09.SAV"}, 1, "",
                      "GHSAVE09.SAV is not in ../pilgrim/SAVES/; there are GHSAVE01.SAV GHSAVE02.SAV"},
        ElsewhereCase{"folder_not_there", {"--list", "../nowhere/SAVES/GHSAVE01.SAV"}, 1, "",
                      "GHSAVE01.SAV: there is no folder ../nowhere/SAVES/"},
        ElsewhereCase{"damaged_import", {"--import", kFirst, "missing.json"}, 1, "", "missing.json: "}),
    test_support::NamedAfter<&ElsewhereCase::name>{});

// A command that reads a file whole, given one far larger than any saved
// game (a backup stretched sparse to 4 GiB) with less memory than it
// takes: refused with the reason, as any read is, not ended by the
// allocation.
TEST(CommandLineMemory, AFileTooLargeToHoldIsRefusedWithTheReason) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  const fixtures::Bytes game = fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2));
  dir.write("SAVES/GHSAVE01.SAV", game);
  dir.write("SAVES/GHSAVE01.BAK", game);
  // The shift needs the wide type: 4 << 30 is 4294967296, beyond a 32-bit int. Growing the file
  // this way writes no data where the file system supports holes.
  std::filesystem::resize_file(dir.path() + "SAVES/GHSAVE01.BAK", std::uintmax_t{4} << 30);
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
  // The limit is 1 GiB of address space, a quarter of the backup's size, and covers the program
  // because prlimit sets it before starting it. The "--" ends prlimit's own options. With one save
  // named, --diff compares it with its backup, so the large file is read.
  const Finished finished =
      run_without_terminal({"/usr/bin/prlimit", "--as=1073741824", "--", kProgram, "--diff", "GHSAVE01.SAV"}, dir.path());
  // Tells a reported failure from status 1, which would mean that differences were found.
  EXPECT_EQ(finished.status, 2);
  EXPECT_EQ(finished.err, kProgram + ": --diff: Cannot allocate memory\n");
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE01.SAV"), game);
}

}  // namespace
}  // namespace e2e
