#pragma once

#include <string>
#include <string_view>

namespace shell {

// What a command run without the screen gives: the text for standard
// output, messages for standard error, and the exit status.
struct CommandOutput {
  std::string out;
  std::string err;
  int status = 0;
};

inline constexpr int kExitRefused = 1;
// --diff exits as diff(1) does.
inline constexpr int kExitDifferent = 1;
inline constexpr int kExitTrouble = 2;

// The sheet of `slot` (as the messages count slots, from 0) of the saved
// game `save` in the game's directory `game_directory`: exactly what Print
// writes to a file. `save` is a file name in SAVES/, matched as the game
// selection matches it, or a path. A refusal gives the text the screens
// show, on standard error, and no sheet.
CommandOutput sheet_command(const std::string& game_directory, std::string_view save, int slot);

// The sheet of the one character of `save` called `name`.
CommandOutput named_sheet_command(const std::string& game_directory, std::string_view save, std::string_view name);

// The characters of `save`, one a line (see commands::list_characters).
CommandOutput list_command(const std::string& game_directory, std::string_view save);

// The party report of `save`, exactly what Report writes to a file.
CommandOutput report_command(const std::string& game_directory, std::string_view save);

// The saved game `save` as JSON; into `json_file` when it is not empty.
CommandOutput export_command(const std::string& game_directory, std::string_view save, std::string_view json_file);

// The JSON `json_text` (read from `source`) written into `save`.
CommandOutput import_command(const std::string& game_directory, std::string_view save, std::string_view json_text,
                             std::string_view source);

// The differences from `before` to `after`, or from the backup of
// `before` when `after` is empty: status 0 equal, 1 different, 2 trouble.
CommandOutput diff_command(const std::string& game_directory, std::string_view before, std::string_view after);

// The backups of `save`, newest first.
CommandOutput backups_command(const std::string& game_directory, std::string_view save);

// Backup `number` of `save` put back, the save backed up first.
CommandOutput restore_command(const std::string& game_directory, std::string_view save, int number);

}  // namespace shell
