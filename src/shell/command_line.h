#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/version.h"

namespace shell {

inline constexpr int kExitUsage = 2;
// The second line of every complaint about the command line.
inline constexpr std::string_view kTryHelpText = "Try 'grimholt-editor --help'.\n";

enum class CommandLineRequest {
  run_editor,
  show_help,
  show_version,
  print_sheet,
  print_report,
  list_characters,
  export_save,
  import_save,
  diff_saves,
  list_backups,
  restore_backup,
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
  // For --sheet SAVE SLOT|NAME, --report SAVE, --list SAVE, and the first
  // save of --export, --import, --diff, --backups and --restore.
  std::string save{};
  // --sheet's slot, or --restore's backup number.
  int slot = 0;
  // --export's -o FILE, --import's FILE.json ("-": standard input), or
  // --diff's second save (empty: the first one's backup).
  std::string second{};
  // --sheet's character by name instead of slot; empty for a slot.
  std::string character_name{};
  // For bad_usage: what was wrong, such as "unrecognized option '--bogus'".
  std::string error{};
};

// The arguments after the program name, read by getopt_long: long options
// may be shortened while they stay unambiguous and take their value as
// --sheet=SAVE or --sheet SAVE; "--" ends the options. --help (-h) and
// --version (-V) win over everything else that is right. --no-backup,
// --mono, --no-mouse and a game directory run the editor; --sheet SAVE
// SLOT|NAME, --report SAVE or --list SAVE print instead and go with a game
// directory only. A SLOT is a number; anything else names a character. So do
// --export SAVE [-o FILE], --import SAVE FILE.json, --diff A [B], --backups
// SAVE and --restore SAVE [N]: the first argument after them is FILE.json,
// B or N (N only when it is a number). Every option at most once.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string usage_text(std::string_view program_name);

// For standard error: the program's name, what was wrong, and where to look.
std::string bad_usage_text(std::string_view program_name, std::string_view error);

// Why the game directory named on the command line cannot be used, for
// standard error.
std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number);

}  // namespace shell
