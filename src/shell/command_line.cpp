#include "shell/command_line.h"

#include <charconv>
#include <cstring>

namespace shell {

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") return {CommandLineRequest::show_help};
  if (arguments.size() == 1 && arguments[0] == "--version") return {CommandLineRequest::show_version};
  CommandLine command_line;
  const CommandLine bad{CommandLineRequest::bad_usage};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool printing = command_line.request != CommandLineRequest::run_editor;
    const std::size_t left = arguments.size() - i - 1;
    if (argument == "--no-backup" && command_line.make_backups && !printing) {
      command_line.make_backups = false;
    } else if (argument == "--mono" && !printing) {
      command_line.monochrome = true;
    } else if (argument == "--report" && !printing && left >= 1 && command_line.make_backups) {
      command_line.request = CommandLineRequest::print_report;
      command_line.save = std::string(arguments[++i]);
    } else if (argument == "--sheet" && !printing && left >= 2 && command_line.make_backups) {
      command_line.request = CommandLineRequest::print_sheet;
      command_line.save = std::string(arguments[++i]);
      const std::string_view slot = arguments[++i];
      const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), command_line.slot);
      if (error != std::errc{} || end != slot.data() + slot.size() || command_line.slot < 0) return bad;
    } else if (!argument.starts_with('-') && !command_line.game_directory) {
      command_line.game_directory = std::string(argument);
    } else {
      return bad;
    }
  }
  return command_line;
}

std::string usage_text(std::string_view program_name) {
  const std::string name(program_name);
  return "Usage: " + name + " [--no-backup] [GAME_DIR]\n" +  //
         "       " + name + " --sheet SAVE SLOT [GAME_DIR]\n" +   //
         "       " + name + " --report SAVE [GAME_DIR]\n" +       //
         "       " + name + " --help | --version\n" +
         "Edits the saved games of Grimholt in GAME_DIR, the game's directory, which\n"
         "holds GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files;\n"
         "without GAME_DIR, in the current directory.\n"
         "Before its first change to a saved game in a run it copies the file to a\n"
         "backup beside it, SAVES/GHSAVE1.SAV to SAVES/GHSAVE1.BAK.\n"
         "  --no-backup  change saved games without making backups\n"
         "  --mono       show the monochrome looks, no colour (as NO_COLOR does)\n"
         "  --sheet      write the character sheet of SLOT (counted from 0) of the saved\n"
         "               game SAVE to standard output, as Print writes it to a file\n"
         "  --report     write the party report of SAVE to standard output\n"
         "               SAVE is a file name in SAVES/ or a path\n"
         "  --help       show this text and exit\n"
         "  --version    show the version and exit\n";
}

std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number) {
  return std::string(program_name) + ": cannot use " + std::string(directory) +
         " as the game directory: " + std::strerror(error_number) + "\n";
}

}  // namespace shell
