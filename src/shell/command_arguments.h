#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/paths.h"

namespace commands {
struct PrintSession;
}

namespace shell {

// What the command line hands a command, one member for each meaning; a
// command reads those its row's positional rule and options fill in.
struct CommandArguments {
  // The save the command's option names: --sheet=SAVE, --diff=A, ...
  std::string save{};
  // --sheet's SLOT (a number) or NAME (anything else).
  std::variant<int, std::string> slot_or_name{0};
  // --import's FILE.json; "-" is standard input.
  std::string json_file{};
  // --diff's B; empty: A's backup.
  std::string second_save{};
  // --restore's N.
  int backup_number = 0;
  // --export's -o FILE; empty: standard output.
  std::string output_file{};
  friend bool operator==(const CommandArguments&, const CommandArguments&) = default;
};

// What a command of the command line runs over: the session of a print
// command, and the directory the program was started in, from which the
// files named on the command line (FILE.json, -o FILE) are found, while the
// save's names are the game directory's, which the program enters first.
struct CommandLineSession {
  commands::PrintSession& print;
  std::optional<std::string> start_directory;

  // `path` as the directory the program was started in sees it.
  std::string as_started(const std::string& path) const {
    if (path.empty() || path.starts_with('/') || !start_directory) return path;
    return platform::joined_path(*start_directory, path);
  }
};

}  // namespace shell
