#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/version.h"

namespace shell {

inline constexpr int kExitUsage = 2;

enum class CommandLineRequest {
  run_editor,
  show_help,
  show_version,
  print_sheet,
  print_report,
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
  // --mono: the monochrome looks on any display.
  bool monochrome = false;
  // The game's directory, which the program enters before anything else;
  // without one it works in the directory it was started in.
  std::optional<std::string> game_directory{};
  // For --sheet SAVE SLOT and --report SAVE.
  std::string save{};
  // --sheet's slot, or --restore's backup number.
  int slot = 0;
  // --export's -o FILE, --import's FILE.json ("-": standard input), or
  // --diff's second save (empty: the first one's backup).
  std::string second{};
};

// The arguments after the program name: --no-backup, --mono and a game directory,
// each at most once and in any order, run the editor; with --sheet SAVE
// SLOT or --report SAVE (and no --no-backup) the program prints instead;
// --export SAVE [-o FILE], --import SAVE FILE.json, --diff A [B],
// --backups SAVE and --restore SAVE [N] work on saved games without the
// screen.
// --help and --version stand alone.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

std::string usage_text(std::string_view program_name);

// Why the game directory named on the command line cannot be used, for
// standard error.
std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number);

}  // namespace shell
