#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

using shell::CommandLineRequest;

struct ArgumentsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  CommandLineRequest expected;
  friend void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << "arguments:";
    for (const std::string_view argument : c.arguments) *out << ' ' << argument;
  }
  bool make_backups = true;
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, Request) {
  const shell::CommandLine command_line = shell::parse_command_line(GetParam().arguments);
  EXPECT_EQ(command_line.request, GetParam().expected);
  EXPECT_EQ(command_line.make_backups, GetParam().make_backups);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         testing::Values(ArgumentsCase{"none", {}, CommandLineRequest::run_editor},
                                         ArgumentsCase{"help", {"--help"}, CommandLineRequest::show_help},
                                         ArgumentsCase{"version", {"--version"}, CommandLineRequest::show_version},
                                         ArgumentsCase{"no_backup", {"--no-backup"}, CommandLineRequest::run_editor,
                                                       false},
                                         ArgumentsCase{"help_and_version", {"--help", "--version"},
                                                       CommandLineRequest::bad_usage},
                                         ArgumentsCase{"no_backup_twice", {"--no-backup", "--no-backup"},
                                                       CommandLineRequest::bad_usage},
                                         ArgumentsCase{"misspelt_option", {"--no-backups"},
                                                       CommandLineRequest::bad_usage},
                                         ArgumentsCase{"short_option", {"-h"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{"directory", {"SAVES"}, CommandLineRequest::bad_usage}),
                         test_support::NamedAfter<&ArgumentsCase::name>{});

TEST(Usage, NamesTheProgramAndItsOptions) {
  const std::string usage = shell::usage_text("grimholt-editor");
  EXPECT_EQ(usage.rfind("Usage: grimholt-editor [--no-backup | --help | --version]\n", 0), 0u);
  EXPECT_NE(usage.find("SAVES/GHSAVE1.BAK"), std::string::npos);
}

}  // namespace
