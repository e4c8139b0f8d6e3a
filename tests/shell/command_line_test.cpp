#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::CommandLineRequest;

struct ArgumentsCase {
  std::vector<std::string_view> arguments;
  CommandLineRequest expected;
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, Request) { EXPECT_EQ(shell::parse_command_line(GetParam().arguments), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         testing::Values(ArgumentsCase{{}, CommandLineRequest::run_editor},
                                         ArgumentsCase{{"--help"}, CommandLineRequest::show_help},
                                         ArgumentsCase{{"--version"}, CommandLineRequest::show_version},
                                         ArgumentsCase{{"--help", "--version"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"-h"}, CommandLineRequest::bad_usage},
                                         ArgumentsCase{{"SAVES"}, CommandLineRequest::bad_usage}));

TEST(Usage, NamesTheProgramAndItsOptions) {
  const std::string usage = shell::usage_text("grimholt-editor");
  EXPECT_EQ(usage.rfind("Usage: grimholt-editor [--help | --version]\n", 0), 0u);
  EXPECT_NE(usage.find("--version"), std::string::npos);
}

}  // namespace
