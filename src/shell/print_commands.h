#pragma once

#include <optional>
#include <string>

#include "shell/command_arguments.h"
#include "shell/command_table.h"

namespace shell {

// What a command run without the screen gives: the text for standard
// output, messages for standard error, and the exit status.
struct CommandOutput {
  std::string out;
  std::string err;
  int status = 0;
};

// Runs the command of `row` with `arguments` on a fresh state in the game's
// directory `game_directory`; the files named on the command line are found
// from `start_directory`, where the program was started. Its text for
// standard output and the catalogue's warnings for standard error when it
// is done, else its refusal alone for standard error and the row's
// refused_status. A save is a file name in SAVES/, matched as the game
// selection matches it, or a path, which, in a SAVES folder and without
// `game_directory_named`, brings its own game.
CommandOutput run_command_row(const CommandRow& row, const CommandArguments& arguments,
                              const std::string& game_directory, const std::optional<std::string>& start_directory,
                              bool game_directory_named);

}  // namespace shell
