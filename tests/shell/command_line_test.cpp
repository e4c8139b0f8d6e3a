#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::CommandLineRequest;

struct ArgumentsCase {
  std::vector<std::string_view> arguments;
  CommandLineRequest expected;
  bool make_backups = true;
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, Request) {
  const shell::CommandLine command_line = shell::parse_command_line(GetParam().arguments);
  EXPECT_EQ(command_line.request, GetParam().expected);
  EXPECT_EQ(command_line.make_backups, GetParam().make_backups);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         testing::Values(ArgumentsCase{{}, CommandLineRequest::run_editor},
                                         ArgumentsCase{{"--help"}, CommandLineRequest::show_help},
                                         ArgumentsCase{{"--version"}, CommandLineRequest::show_version},
                                         ArgumentsCase{{"--no-backup"}, CommandLineRequest::run_editor, false},
                                         ArgumentsCase{{"--help", "--version"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"--no-backup", "--no-backup"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"--no-backups"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"-h"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"SAVES"}, CommandLineRequest::bad_usage}));

TEST(Usage, NamesTheProgramAndItsOptions) {
  const std::string usage = shell::usage_text("grimholt-editor");
  EXPECT_EQ(usage.rfind("Usage: grimholt-editor [--no-backup | --help | --version]\n", 0), 0u);
  EXPECT_NE(usage.find("SAVES/GHSAVE1.BAK"), std::string::npos);
}

}  // namespace
