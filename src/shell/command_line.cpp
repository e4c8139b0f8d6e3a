#include "shell/command_line.h"

namespace shell {

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return {};
  if (arguments.size() > 1) return {CommandLineRequest::bad_usage};
  if (arguments[0] == "--help") return {CommandLineRequest::show_help};
  if (arguments[0] == "--version") return {CommandLineRequest::show_version};
  if (arguments[0] == "--no-backup") return {CommandLineRequest::run_editor, false};
  return {CommandLineRequest::bad_usage};
}

std::string usage_text(std::string_view program_name) {
  return "Usage: " + std::string(program_name) + " [--no-backup | --help | --version]\n" +
         "Edits the saved games of Grimholt. Start it in the game's directory, which holds\n"
         "GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files.\n"
         "Before its first change to a saved game in a run it copies the file to a\n"
         "backup beside it, SAVES/GHSAVE1.SAV to SAVES/GHSAVE1.BAK.\n"
         "  --no-backup  change saved games without making backups\n"
         "  --help       show this text and exit\n"
         "  --version    show the version and exit\n";
}

}  // namespace shell
