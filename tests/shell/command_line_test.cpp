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

struct ArgumentsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  CommandLineRequest expected;
  bool make_backups = true;
  std::optional<std::string> game_directory{};
  std::string save{};
  int slot = 0;
  std::string second{};
  friend void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << "arguments:";
    for (const std::string_view argument : c.arguments) *out << ' ' << argument;
  }
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, Request) {
  const shell::CommandLine command_line = shell::parse_command_line(GetParam().arguments);
  EXPECT_EQ(command_line.request, GetParam().expected);
  if (command_line.request == CommandLineRequest::bad_usage) return;
  EXPECT_EQ(command_line.make_backups, GetParam().make_backups);
  EXPECT_EQ(command_line.game_directory, GetParam().game_directory);
  EXPECT_EQ(command_line.save, GetParam().save);
  EXPECT_EQ(command_line.slot, GetParam().slot);
  EXPECT_EQ(command_line.second, GetParam().second);
}

constexpr auto run = CommandLineRequest::run_editor;
constexpr auto bad = CommandLineRequest::bad_usage;
constexpr auto sheet = CommandLineRequest::print_sheet;
constexpr auto report = CommandLineRequest::print_report;
constexpr auto export_save = CommandLineRequest::export_save;
constexpr auto import_save = CommandLineRequest::import_save;
constexpr auto diff = CommandLineRequest::diff_saves;
constexpr auto restore = CommandLineRequest::restore_backup;

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(ArgumentsCase{"none", {}, run},
                    ArgumentsCase{"help", {"--help"}, CommandLineRequest::show_help},
                    ArgumentsCase{"version", {"--version"}, CommandLineRequest::show_version},
                    ArgumentsCase{"no_backup", {"--no-backup"}, run, false},
                    ArgumentsCase{"game_directory", {"/games/grimholt"}, run, true, "/games/grimholt"},
                    ArgumentsCase{"relative_game_directory", {"SAVES"}, run, true, "SAVES"},
                    ArgumentsCase{"no_backup_then_directory", {"--no-backup", "dosbox/GH"}, run, false, "dosbox/GH"},
                    ArgumentsCase{"directory_then_no_backup", {"dosbox/GH", "--no-backup"}, run, false, "dosbox/GH"},
                    ArgumentsCase{"two_directories", {"one", "two"}, bad},
                    ArgumentsCase{"help_and_directory", {"--help", "/games/grimholt"}, bad},
                    ArgumentsCase{"help_and_version", {"--help", "--version"}, bad},
                    ArgumentsCase{"no_backup_twice", {"--no-backup", "--no-backup"}, bad},
                    ArgumentsCase{"misspelt_option", {"--no-backups"}, bad},
                    ArgumentsCase{"short_option", {"-h"}, bad},
                    ArgumentsCase{"sheet", {"--sheet", "GHSAVE1.SAV", "2"}, sheet, true, {}, "GHSAVE1.SAV", 2},
                    ArgumentsCase{"sheet_in_a_directory", {"gh", "--sheet", "a/G.SAV", "0"}, sheet, true, "gh", "a/G.SAV"},
                    ArgumentsCase{"report", {"--report", "GHSAVE1.SAV", "gh"}, report, true, "gh", "GHSAVE1.SAV"},
                    ArgumentsCase{"sheet_without_slot", {"--sheet", "GHSAVE1.SAV"}, bad},
                    ArgumentsCase{"sheet_slot_not_a_number", {"--sheet", "GHSAVE1.SAV", "2x"}, bad},
                    ArgumentsCase{"sheet_negative_slot", {"--sheet", "GHSAVE1.SAV", "-1"}, bad},
                    ArgumentsCase{"report_without_save", {"--report"}, bad},
                    ArgumentsCase{"sheet_and_report", {"--report", "A.SAV", "--sheet", "B.SAV", "1"}, bad},
                    ArgumentsCase{"report_with_no_backup", {"--no-backup", "--report", "A.SAV"}, bad},
                    ArgumentsCase{"export", {"--export", "A.SAV"}, export_save, true, {}, "A.SAV"},
                    ArgumentsCase{"export_to_a_file", {"--export", "A.SAV", "-o", "a.json", "gh"}, export_save, true, "gh",
                                  "A.SAV", 0, "a.json"},
                    ArgumentsCase{"export_without_save", {"--export"}, bad},
                    ArgumentsCase{"export_o_without_file", {"--export", "A.SAV", "-o"}, bad},
                    ArgumentsCase{"import", {"--import", "A.SAV", "a.json"}, import_save, true, {}, "A.SAV", 0, "a.json"},
                    ArgumentsCase{"import_from_standard_input", {"gh", "--import", "A.SAV", "-"}, import_save, true, "gh",
                                  "A.SAV", 0, "-"},
                    ArgumentsCase{"import_without_json", {"--import", "A.SAV"}, bad},
                    ArgumentsCase{"import_with_no_backup", {"--no-backup", "--import", "A.SAV", "a.json"}, bad},
                    ArgumentsCase{"diff_of_two", {"--diff", "A.SAV", "B.SAV"}, diff, true, {}, "A.SAV", 0, "B.SAV"},
                    ArgumentsCase{"diff_with_the_backup", {"gh", "--diff", "A.SAV"}, diff, true, "gh", "A.SAV"},
                    ArgumentsCase{"diff_of_two_in_a_directory", {"gh", "--diff", "A.SAV", "B.SAV"}, diff, true, "gh",
                                  "A.SAV", 0, "B.SAV"},
                    ArgumentsCase{"diff_and_export", {"--diff", "A.SAV", "--export", "B.SAV"}, bad},
                    ArgumentsCase{"backups", {"--backups", "A.SAV", "gh"}, CommandLineRequest::list_backups, true, "gh",
                                  "A.SAV"},
                    ArgumentsCase{"restore_the_newest", {"--restore", "A.SAV"}, restore, true, {}, "A.SAV"},
                    ArgumentsCase{"restore_a_number", {"gh", "--restore", "A.SAV", "9"}, restore, true, "gh", "A.SAV",
                                  9},
                    ArgumentsCase{"restore_beyond_the_ten", {"--restore", "A.SAV", "10"}, bad},
                    ArgumentsCase{"restore_with_no_backup", {"--no-backup", "--restore", "A.SAV"}, bad}),
    test_support::NamedAfter<&ArgumentsCase::name>{});

TEST(CommandLineMono, AsksForTheMonochromeLooksWhenTheEditorRuns) {
  const std::vector<std::string_view> mono = {"--mono", "gh"};
  const shell::CommandLine asked = shell::parse_command_line(mono);
  EXPECT_EQ(asked.request, run);
  EXPECT_TRUE(asked.monochrome);
  EXPECT_EQ(asked.game_directory, "gh");
  EXPECT_FALSE(shell::parse_command_line({}).monochrome);
  const std::vector<std::string_view> printing = {"--report", "A.SAV", "--mono"};
  EXPECT_EQ(shell::parse_command_line(printing).request, bad);
}

TEST(Usage, NamesTheProgramAndItsOptions) {
  const std::string usage = shell::usage_text("grimholt-editor");
  EXPECT_EQ(usage.rfind("Usage: grimholt-editor [--no-backup] [GAME_DIR]\n"
                        "       grimholt-editor --sheet SAVE SLOT [GAME_DIR]\n"
                        "       grimholt-editor --report SAVE [GAME_DIR]\n"
                        "       grimholt-editor --export SAVE [-o FILE] [GAME_DIR]\n"
                        "       grimholt-editor --import SAVE FILE.json [GAME_DIR]\n"
                        "       grimholt-editor [GAME_DIR] --diff A [B]\n"
                        "       grimholt-editor --backups SAVE [GAME_DIR]\n"
                        "       grimholt-editor [GAME_DIR] --restore SAVE [N]\n"
                        "       grimholt-editor --help | --version\n",
                        0),
            0u);
  EXPECT_NE(usage.find("without GAME_DIR, in the current directory"), std::string::npos);
  EXPECT_NE(usage.find("SAVES/GHSAVE1.BAK"), std::string::npos);
}

TEST(GameDirectoryRefusal, NamesTheDirectoryAndTheReason) {
  EXPECT_EQ(shell::game_directory_refusal("grimholt-editor", "/games/gh", ENOENT),
            "grimholt-editor: cannot use /games/gh as the game directory: No such file or directory\n");
  EXPECT_EQ(shell::game_directory_refusal("ge", "GRIMHOLT.LST", ENOTDIR),
            "ge: cannot use GRIMHOLT.LST as the game directory: Not a directory\n");
}

}  // namespace
