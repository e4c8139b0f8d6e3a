#include "shell/command_line.h"

#include <cstring>

namespace shell {

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") return {CommandLineRequest::show_help};
  if (arguments.size() == 1 && arguments[0] == "--version") return {CommandLineRequest::show_version};
  CommandLine command_line;
  for (const std::string_view argument : arguments) {
    if (argument == "--no-backup" && command_line.make_backups) {
      command_line.make_backups = false;
    } else if (!argument.starts_with('-') && !command_line.game_directory) {
      command_line.game_directory = std::string(argument);
    } else {
      return {CommandLineRequest::bad_usage};
    }
  }
  return command_line;
}

std::string usage_text(std::string_view program_name) {
  const std::string name(program_name);
  return "Usage: " + name + " [--no-backup] [GAME_DIR]\n" +  //
         "       " + name + " --help | --version\n" +
         "Edits the saved games of Grimholt in GAME_DIR, the game's directory, which\n"
         "holds GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files;\n"
         "without GAME_DIR, in the current directory.\n"
         "Before its first change to a saved game in a run it copies the file to a\n"
         "backup beside it, SAVES/GHSAVE1.SAV to SAVES/GHSAVE1.BAK.\n"
         "  --no-backup  change saved games without making backups\n"
         "  --help       show this text and exit\n"
         "  --version    show the version and exit\n";
}

std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number) {
  return std::string(program_name) + ": cannot use " + std::string(directory) +
         " as the game directory: " + std::strerror(error_number) + "\n";
}

}  // namespace shell
