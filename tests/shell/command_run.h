#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "shell/exit_status.h"
#include "shell/print_commands.h"

namespace shell_tests {

// The command line `arguments` run as the program runs it in the game
// directory `dir`, started there (no game directory named): parsed, then
// its command's row.
inline shell::CommandOutput run_command_line(const std::string& dir, const std::vector<std::string_view>& arguments) {
  const shell::CommandLine command_line = shell::parse_command_line(arguments);
  EXPECT_EQ(command_line.request, shell::CommandLineRequest::run_command) << command_line.error;
  if (command_line.command == nullptr) return {"", command_line.error, shell::kExitUsage};
  return shell::run_command_row(*command_line.command, command_line.arguments, dir, dir, false);
}

}  // namespace shell_tests
