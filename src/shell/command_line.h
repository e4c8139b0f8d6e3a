#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/command_arguments.h"
#include "shell/command_table.h"
#include "shell/version.h"

namespace shell {

// The second line of every complaint about the command line.
inline constexpr std::string_view kTryHelpText = "Try 'grimholt-editor --help'.\n";

enum class CommandLineRequest {
  run_editor,
  // The row in `command`.
  run_command,
  show_help,
  show_version,
  bad_usage
};

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::run_editor;
  // Off with --no-backup: saved games are written without a backup first.
  bool make_backups = true;
  // --mono: the monochrome looks on any terminal.
  bool monochrome = false;
  // Off with --no-mouse: the mouse stays the terminal's (to select text).
  bool mouse = true;
  // The game's directory, which the program enters before anything else;
  // without one it works in the directory it was started in.
  std::optional<std::string> game_directory{};
  // For run_command: the command's row, and what it is handed.
  const CommandRow* command = nullptr;
  CommandArguments arguments{};
  // For bad_usage: what was wrong, such as "unrecognized option '--bogus'".
  std::string error{};
};

// The arguments after the program name, read by getopt_long: long options
// may be shortened while they stay unambiguous and take their value as
// --sheet=SAVE or --sheet SAVE; "--" ends the options. --help (-h) and
// --version (-V) win over everything else that is right. --no-backup,
// --mono, --no-mouse and a game directory run the editor; a command of
// command_rows() (--sheet SAVE SLOT|NAME, --report SAVE, ...) runs instead,
// one a run, with a game directory only; the arguments after it mean what
// its positional rule says, and any one other is the game directory. A
// companion option (-o FILE) goes with its command alone. Every option at
// most once.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string usage_text(std::string_view program_name);

// For standard error: the program's name, what was wrong, and where to look.
std::string bad_usage_text(std::string_view program_name, std::string_view error);

// Why the game directory named on the command line cannot be used, for
// standard error.
std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number);

}  // namespace shell
