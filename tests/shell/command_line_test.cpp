/*
 * Checks parse_command_line with two tables, one of argument lists it accepts and one of lists it
 * refuses, and then the texts for usage, bad usage and an unusable game directory. An accepted
 * case is checked in stages: the request, the settings outside any command, and for a command its
 * option and the arguments that expected_arguments() builds from the row. A refused case is
 * checked for its request and its exact message.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

using shell::CommandLineRequest;

// What a case expects: the request and, for a command, its option.
struct Expected {
  CommandLineRequest request;
  // The command's long option without its dashes. Empty means that no command is expected, and the
  // parsed command must then be null.
  std::string_view command{};
};

// One accepted command line and what must come of it. The defaults are what an empty command line
// gives, so a row states only what differs. Many rows fill the members by position, so a member
// added or moved in the middle would shift their values; the rows with more to say name their
// members instead.
struct ArgumentsCase {
  // Becomes the test's name, so it has to be unique within the table and made of letters, digits
  // and underscores.
  const char* name;
  // The views point at string literals, which live as long as the program, so a case can be copied
  // freely.
  std::vector<std::string_view> arguments;
  Expected expected;
  bool make_backups = true;
  // Empty when no directory was given; the parser is not expected to fill in the current one.
  std::optional<std::string> game_directory{};
  std::string save{};
  // --sheet's SLOT or --restore's N.
  int number = 0;
  bool monochrome = false;
  bool mouse = true;
  // For --sheet, a name here takes the place of the number; left empty, the sheet is asked for by
  // slot.
  std::string character_name{};
  // --export's -o FILE, --import's FILE.json or --diff's B.
  std::string file{};
  // Shows the arguments as typed when a case fails, instead of the bytes of the struct.
  friend void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << "arguments:";
    for (const std::string_view argument : c.arguments) *out << ' ' << argument;
  }
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

// The arguments a case expects its command to be handed, each in the
// member of its meaning.
shell::CommandArguments expected_arguments(const ArgumentsCase& c) {
  // Only the members set here differ from their defaults, so a value that the parser puts into the
  // wrong member makes the comparison fail.
  shell::CommandArguments arguments{.save = c.save};
  const std::string_view command = c.expected.command;
  // One member holds either a slot number or a name, and the type stored has to match as well as
  // the value: "2" is expected as the number 2, "2x" as a name.
  if (command == "sheet" && c.character_name.empty()) arguments.slot_or_name = c.number;
  if (command == "sheet" && !c.character_name.empty()) arguments.slot_or_name = c.character_name;
  // A plain --restore has no number in its row, so the default 0 is expected, which is the newest
  // backup.
  if (command == "restore") arguments.backup_number = c.number;
  // Without -o the row's file is empty, and the empty value is what is expected; the same goes for
  // --diff with no second save.
  if (command == "export") arguments.output_file = c.file;
  if (command == "import") arguments.json_file = c.file;
  if (command == "diff") arguments.second_save = c.file;
  return arguments;
}

TEST_P(CommandLine, Request) {
  const ArgumentsCase& c = GetParam();
  const shell::CommandLine command_line = shell::parse_command_line(c.arguments);
  // Stops here if the request is wrong, since the checks below would only repeat the failure; the
  // parser's own complaint is shown with it.
  ASSERT_EQ(command_line.request, c.expected.request) << command_line.error;
  EXPECT_EQ(command_line.error, "");
  EXPECT_EQ(command_line.make_backups, c.make_backups);
  EXPECT_EQ(command_line.game_directory, c.game_directory);
  EXPECT_EQ(command_line.monochrome, c.monochrome);
  EXPECT_EQ(command_line.mouse, c.mouse);
  if (c.expected.command.empty()) {
    EXPECT_EQ(command_line.command, nullptr);
    return;
  }
  // An assertion and not an expectation, because the next line reads through the pointer.
  ASSERT_NE(command_line.command, nullptr);
  EXPECT_EQ(command_line.command->long_option, c.expected.command);
  EXPECT_EQ(command_line.arguments, expected_arguments(c));
}

// Short names that keep the rows of the table readable. The one for --export cannot be called
// export, which is a C++ keyword.
constexpr Expected run{CommandLineRequest::run_editor};
constexpr Expected help{CommandLineRequest::show_help};
constexpr Expected version{CommandLineRequest::show_version};
constexpr Expected sheet{CommandLineRequest::run_command, "sheet"};
constexpr Expected report{CommandLineRequest::run_command, "report"};
constexpr Expected list{CommandLineRequest::run_command, "list"};
constexpr Expected export_save{CommandLineRequest::run_command, "export"};
constexpr Expected import_save{CommandLineRequest::run_command, "import"};
constexpr Expected diff{CommandLineRequest::run_command, "diff"};
constexpr Expected backups{CommandLineRequest::run_command, "backups"};
constexpr Expected restore{CommandLineRequest::run_command, "restore"};

// Some rows rest on finer rules. An option may be shortened while it stays unique, as --he is. An
// option that needs a value takes the next word even if it starts with dashes, so --odd.SAV is a
// save. After -- nothing is an option, which is how a directory named --no-backup or a character
// named -Bob- can be given. GAME_DIR may stand before or after the options. After --restore's
// SAVE, "/" is the directory, while a bare word such as abc is refused as a number in the table
// further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        ArgumentsCase{"none", {}, run}, ArgumentsCase{"help", {"--help"}, help},
        ArgumentsCase{"short_help", {"-h"}, help}, ArgumentsCase{"shortened_help", {"--he"}, help},
        ArgumentsCase{"version", {"--version"}, version}, ArgumentsCase{"short_version", {"-V"}, version},
        // As with GNU tools: once asked for, help is what comes.
        ArgumentsCase{"help_and_directory", {"--help", "/games/grimholt"}, help},
        ArgumentsCase{"version_then_help", {"-V", "-h"}, help},
        ArgumentsCase{"help_with_sheet", {"--sheet", "A.SAV", "-h"}, help},
        ArgumentsCase{"no_backup", {"--no-backup"}, run, false},
        ArgumentsCase{"mono", {"--mono"}, run, true, {}, "", 0, true},
        ArgumentsCase{"no_mouse", {"--no-mouse"}, run, true, {}, "", 0, false, false},
        ArgumentsCase{"all_the_editors_options",
                      {"--no-mouse", "--mono", "--no-backup", "gh"},
                      run,
                      false,
                      "gh",
                      "",
                      0,
                      true,
                      false},
        ArgumentsCase{"game_directory", {"/games/grimholt"}, run, true, "/games/grimholt"},
        ArgumentsCase{"relative_game_directory", {"SAVES"}, run, true, "SAVES"},
        ArgumentsCase{"no_backup_then_directory", {"--no-backup", "dosbox/GH"}, run, false, "dosbox/GH"},
        ArgumentsCase{"directory_then_no_backup", {"dosbox/GH", "--no-backup"}, run, false, "dosbox/GH"},
        ArgumentsCase{"directory_after_the_options_end", {"--", "--no-backup"}, run, true, "--no-backup"},
        ArgumentsCase{"sheet", {"--sheet", "GHSAVE1.SAV", "2"}, sheet, true, {}, "GHSAVE1.SAV", 2},
        ArgumentsCase{"sheet_with_equals", {"--sheet=GHSAVE1.SAV", "2"}, sheet, true, {}, "GHSAVE1.SAV", 2},
        ArgumentsCase{"sheet_in_a_directory", {"gh", "--sheet", "a/G.SAV", "0"}, sheet, true, "gh", "a/G.SAV"},
        ArgumentsCase{"sheet_then_directory", {"--sheet=G.SAV", "1", "gh"}, sheet, true, "gh", "G.SAV", 1},
        ArgumentsCase{
            "sheet_of_a_save_named_like_an_option", {"--sheet", "--odd.SAV", "0"}, sheet, true, {}, "--odd.SAV"},
        ArgumentsCase{"sheet_by_name", {"--sheet", "G.SAV", "Anna"}, sheet, true, {}, "G.SAV", 0, false, true, "Anna"},
        ArgumentsCase{"sheet_by_a_name_with_a_digit",
                      {"--sheet=G.SAV", "2x", "gh"},
                      sheet,
                      true,
                      "gh",
                      "G.SAV",
                      0,
                      false,
                      true,
                      "2x"},
        ArgumentsCase{"sheet_by_a_name_like_an_option",
                      {"--sheet=G.SAV", "--", "-Bob-"},
                      sheet,
                      true,
                      {},
                      "G.SAV",
                      0,
                      false,
                      true,
                      "-Bob-"},
        ArgumentsCase{"list", {"--list", "GHSAVE1.SAV"}, list, true, {}, "GHSAVE1.SAV"},
        ArgumentsCase{"list_in_a_directory", {"--list=G.SAV", "gh"}, list, true, "gh", "G.SAV"},
        ArgumentsCase{"report", {"--report", "GHSAVE1.SAV", "gh"}, report, true, "gh", "GHSAVE1.SAV"},
        ArgumentsCase{"report_with_equals", {"--report=GHSAVE1.SAV"}, report, true, {}, "GHSAVE1.SAV"},
        ArgumentsCase{"export", {"--export", "A.SAV"}, export_save, true, {}, "A.SAV"},
        ArgumentsCase{.name = "export_to_a_file",
                      .arguments = {"--export=A.SAV", "-o", "a.json", "gh"},
                      .expected = export_save,
                      .game_directory = "gh",
                      .save = "A.SAV",
                      .file = "a.json"},
        ArgumentsCase{.name = "export_to_a_file_by_the_long_option",
                      .arguments = {"--output=a.json", "--export", "A.SAV"},
                      .expected = export_save,
                      .save = "A.SAV",
                      .file = "a.json"},
        ArgumentsCase{.name = "import",
                      .arguments = {"--import", "A.SAV", "a.json"},
                      .expected = import_save,
                      .save = "A.SAV",
                      .file = "a.json"},
        ArgumentsCase{.name = "import_from_standard_input_in_a_directory",
                      .arguments = {"gh", "--import=A.SAV", "-"},
                      .expected = import_save,
                      .game_directory = "gh",
                      .save = "A.SAV",
                      .file = "-"},
        ArgumentsCase{.name = "diff_of_two",
                      .arguments = {"--diff", "A.SAV", "B.SAV"},
                      .expected = diff,
                      .save = "A.SAV",
                      .file = "B.SAV"},
        ArgumentsCase{"diff_with_the_backup", {"gh", "--diff", "A.SAV"}, diff, true, "gh", "A.SAV"},
        ArgumentsCase{"backups", {"--backups=A.SAV", "gh"}, backups, true, "gh", "A.SAV"},
        ArgumentsCase{"restore_the_newest", {"--restore", "A.SAV"}, restore, true, {}, "A.SAV"},
        ArgumentsCase{"restore_a_number", {"gh", "--restore", "A.SAV", "9"}, restore, true, "gh", "A.SAV", 9},
        ArgumentsCase{"restore_then_directory", {"--restore=A.SAV", "/"}, restore, true, "/", "A.SAV"}),
    test_support::NamedAfter<&ArgumentsCase::name>{});

// Each complaint names what was wrong; main adds the program's name and
// the line that says where to look.
struct BadCase {
  // Names the test, under the same limits as the name of an accepted case.
  const char* name;
  std::vector<std::string_view> arguments;
  // The whole message, compared exactly, without the program's name in front.
  const char* error;
};

class BadCommandLine : public testing::TestWithParam<BadCase> {};

// Shared by the rows that combine two commands. It lists all eight whichever two were given, so a
// new command changes the text in this one place.
constexpr const char* kOneAtATime =
    "options '--sheet', '--report', '--list', '--export', '--import', '--diff', '--backups' and '--restore' go one "
    "at a time";

// Looks only at the request and the message; what the other members hold after a refusal is left
// open.
TEST_P(BadCommandLine, NamesWhatIsWrong) {
  const shell::CommandLine command_line = shell::parse_command_line(GetParam().arguments);
  EXPECT_EQ(command_line.request, CommandLineRequest::bad_usage);
  EXPECT_EQ(command_line.error, GetParam().error);
}

// Several messages depend on how a word is read. "--no" fits both --no-backup and --no-mouse. "-1"
// is taken for a short option, so the complaint is not about a slot, while 99999999999 is all
// digits and so a slot out of range, not a name. After --list A.SAV the "0" counts as the
// directory, which leaves gh as the word too many. An -o without its file is reported as --output,
// but one without --export as -o. An unknown option is refused even after --help.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    testing::Values(
        BadCase{"unknown_option", {"--bogus"}, "unrecognized option '--bogus'"},
        BadCase{"unknown_option_with_a_value", {"--bogus=1"}, "unrecognized option '--bogus=1'"},
        BadCase{"misspelt_option", {"--no-backups"}, "unrecognized option '--no-backups'"},
        BadCase{"unknown_short_option", {"-x"}, "invalid option -- 'x'"},
        BadCase{"unknown_option_after_help", {"--help", "--bogus"}, "unrecognized option '--bogus'"},
        BadCase{"ambiguous_option", {"--no"}, "option '--no' is ambiguous"},
        BadCase{"value_where_none_goes", {"--mono=yes"}, "option '--mono' doesn't allow an argument"},
        BadCase{"report_without_save", {"--report"}, "option '--report' requires an argument"},
        BadCase{"sheet_without_save", {"gh", "--sheet"}, "option '--sheet' requires an argument"},
        BadCase{"sheet_without_slot", {"--sheet", "GHSAVE1.SAV"}, "option '--sheet' needs a SLOT or NAME after SAVE"},
        BadCase{"sheet_slot_too_large", {"--sheet", "GHSAVE1.SAV", "99999999999"}, "invalid SLOT '99999999999'"},
        BadCase{"list_without_save", {"--list"}, "option '--list' requires an argument"},
        BadCase{"list_and_a_slot", {"--list", "A.SAV", "0", "gh"}, "too many arguments: 'gh'"},
        BadCase{"list_and_sheet", {"--list", "A.SAV", "--sheet=A.SAV", "0"}, kOneAtATime},
        BadCase{"list_with_no_backup",
                {"--list=A.SAV", "--no-backup"},
                "option '--no-backup' is for the editor's screen, not for '--list'"},
        BadCase{"sheet_negative_slot", {"--sheet", "GHSAVE1.SAV", "-1"}, "invalid option -- '1'"},
        BadCase{"two_directories", {"one", "two"}, "too many arguments: 'two'"},
        BadCase{"sheet_and_two_directories", {"--sheet", "A.SAV", "0", "one", "two"}, "too many arguments: 'two'"},
        BadCase{"no_backup_twice", {"--no-backup", "--no-backup"}, "option '--no-backup' given twice"},
        BadCase{"report_twice", {"--report", "A.SAV", "--report=B.SAV"}, "option '--report' given twice"},
        BadCase{"sheet_and_report", {"--report", "A.SAV", "--sheet", "B.SAV", "1"}, kOneAtATime},
        BadCase{"report_with_no_backup",
                {"--no-backup", "--report", "A.SAV"},
                "option '--no-backup' is for the editor's screen, not for '--report'"},
        BadCase{"import_without_json", {"--import", "A.SAV"}, "option '--import' needs a FILE.json after SAVE"},
        BadCase{"import_with_no_backup",
                {"--no-backup", "--import", "A.SAV", "a.json"},
                "option '--no-backup' is for the editor's screen, not for '--import'"},
        BadCase{"output_without_export", {"--report", "A.SAV", "-o", "a.json"}, "option '-o' goes with '--export'"},
        BadCase{"export_output_without_file", {"--export", "A.SAV", "-o"}, "option '--output' requires an argument"},
        BadCase{"diff_and_export", {"--diff", "A.SAV", "--export", "B.SAV"}, kOneAtATime},
        BadCase{"diff_of_three", {"--diff", "A.SAV", "B.SAV", "gh", "more"}, "too many arguments: 'more'"},
        BadCase{"restore_beyond_the_ten", {"--restore", "A.SAV", "10"}, "invalid backup number '10': 0 to 9"},
        BadCase{"restore_of_a_word", {"--restore", "A.SAV", "abc"}, "invalid backup number 'abc': 0 to 9"},
        BadCase{"sheet_with_no_mouse",
                {"--sheet", "A.SAV", "0", "--no-mouse"},
                "option '--no-mouse' is for the editor's screen, not for '--sheet'"}),
    test_support::NamedAfter<&BadCase::name>{});

// The name passed in goes only in front of the complaint; the second line says grimholt-editor
// whatever that name is, as the short "ge" shows.
TEST(BadUsage, NamesTheProgramAndSaysWhereToLook) {
  EXPECT_EQ(shell::bad_usage_text("ge", "unrecognized option '--bogus'"),
            "ge: unrecognized option '--bogus'\nTry 'grimholt-editor --help'.\n");
}

TEST(Usage, NamesTheProgramAndItsOptions) {
  const std::string usage = shell::usage_text("grimholt-editor");
  // Searching from position 0 makes this a test of how the text begins, so the order of the lines
  // counts. The forms for --diff and --restore put GAME_DIR first because both end in an optional
  // argument: a bare word after SAVE would be read as B or N.
  EXPECT_EQ(usage.rfind("Usage: grimholt-editor [OPTION]... [GAME_DIR]\n"
                        "       grimholt-editor --sheet=SAVE SLOT|NAME [GAME_DIR]\n"
                        "       grimholt-editor --report=SAVE [GAME_DIR]\n"
                        "       grimholt-editor --list=SAVE [GAME_DIR]\n"
                        "       grimholt-editor --export=SAVE [-o FILE] [GAME_DIR]\n"
                        "       grimholt-editor --import=SAVE FILE.json [GAME_DIR]\n"
                        "       grimholt-editor [GAME_DIR] --diff=A [B]\n"
                        "       grimholt-editor --backups=SAVE [GAME_DIR]\n"
                        "       grimholt-editor [GAME_DIR] --restore=SAVE [N]\n",
                        0),
            0u);
  // Two blanks before and one after pick out an entry in the list of options. The usage lines
  // above have a single blank before an option, so they cannot satisfy the search.
  for (const char* option : {"--no-backup", "--mono", "--no-mouse", "--export=SAVE", "-o, --output=FILE",
                             "--import=SAVE", "--diff=A", "--backups=SAVE", "--restore=SAVE", "-h, --help",
                             "-V, --version"}) {
    EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
  }
  // Only these fragments are required, so the sentences around them can be reworded without
  // touching the test.
  EXPECT_NE(usage.find("without GAME_DIR, in the current directory"), std::string::npos);
  EXPECT_NE(usage.find("SAVES/GHSAVE1.BAK"), std::string::npos);
}

TEST(GameDirectoryRefusal, NamesTheDirectoryAndTheReason) {
  // The error number is passed in and not read from errno, so neither path has to exist for the
  // test. The reason at the end is the system's own text for that number, here for ENOENT and
  // below for ENOTDIR.
  EXPECT_EQ(shell::game_directory_refusal("grimholt-editor", "/games/gh", ENOENT),
            "grimholt-editor: cannot use /games/gh as the game directory: No such file or directory\n");
  EXPECT_EQ(shell::game_directory_refusal("ge", "GRIMHOLT.LST", ENOTDIR),
            "ge: cannot use GRIMHOLT.LST as the game directory: Not a directory\n");
}

}  // namespace
