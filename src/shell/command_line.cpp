#include "shell/command_line.h"

namespace shell {

CommandLineRequest parse_command_line(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return CommandLineRequest::run_editor;
  if (arguments.size() == 1 && arguments[0] == "--help") return CommandLineRequest::show_help;
  if (arguments.size() == 1 && arguments[0] == "--version") return CommandLineRequest::show_version;
  return CommandLineRequest::bad_usage;
}

std::string usage_text(std::string_view program_name) {
  return "Usage: " + std::string(program_name) + " [--help | --version]\n" +
         "Edits the saved games of Grimholt. Start it in the game's directory, which holds\n"
         "GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files.\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n";
}

}  // namespace shell
