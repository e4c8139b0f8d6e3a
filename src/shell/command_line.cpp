#include "shell/command_line.h"

#include <charconv>
#include <cstring>

#include "data/backup_history.h"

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
    } else if (argument == "--export" && !printing && left >= 1 && command_line.make_backups) {
      command_line.request = CommandLineRequest::export_save;
      command_line.save = std::string(arguments[++i]);
      if (left >= 3 && arguments[i + 1] == "-o") {
        command_line.second = std::string(arguments[i + 2]);
        i += 2;
      }
    } else if (argument == "--import" && !printing && left >= 2 && command_line.make_backups) {
      command_line.request = CommandLineRequest::import_save;
      command_line.save = std::string(arguments[++i]);
      command_line.second = std::string(arguments[++i]);
    } else if (argument == "--diff" && !printing && left >= 1 && command_line.make_backups) {
      command_line.request = CommandLineRequest::diff_saves;
      command_line.save = std::string(arguments[++i]);
      // A second name is the other save; give a game directory before --diff.
      if (left >= 2 && !arguments[i + 1].starts_with('-')) command_line.second = std::string(arguments[++i]);
    } else if (argument == "--backups" && !printing && left >= 1 && command_line.make_backups) {
      command_line.request = CommandLineRequest::list_backups;
      command_line.save = std::string(arguments[++i]);
    } else if (argument == "--restore" && !printing && left >= 1 && command_line.make_backups) {
      command_line.request = CommandLineRequest::restore_backup;
      command_line.save = std::string(arguments[++i]);
      // A number after the save is the backup's; give a game directory before --restore.
      if (left >= 2 && !arguments[i + 1].empty() &&
          arguments[i + 1].find_first_not_of("0123456789") == std::string_view::npos) {
        const std::string_view number = arguments[++i];
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), command_line.slot);
        if (error != std::errc{} || command_line.slot >= data::kept_backups) return bad;
      }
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
         "       " + name + " --export SAVE [-o FILE] [GAME_DIR]\n" +  //
         "       " + name + " --import SAVE FILE.json [GAME_DIR]\n" +  //
         "       " + name + " [GAME_DIR] --diff A [B]\n" +             //
         "       " + name + " --backups SAVE [GAME_DIR]\n" +           //
         "       " + name + " [GAME_DIR] --restore SAVE [N]\n" +       //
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
         "  --export     write the saved game SAVE as JSON to standard output, or to FILE\n"
         "  --import     write FILE.json (- for standard input) into SAVE, as the screens\n"
         "               would write the same changes (checked, backed up, all or nothing)\n"
         "  --diff       list the differences from saved game A to B, or from A's backup\n"
         "               to A; exit status 0 equal, 1 different, 2 trouble\n"
         "  --backups    list the backups of SAVE (it keeps those of ten runs), newest first\n"
         "  --restore    put backup N (0, the newest, the default, to 9) back into SAVE,\n"
         "               after backing up SAVE as it is\n"
         "               SAVE, A and B are file names in SAVES/ or paths\n"
         "  --help       show this text and exit\n"
         "  --version    show the version and exit\n";
}

std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number) {
  return std::string(program_name) + ": cannot use " + std::string(directory) +
         " as the game directory: " + std::strerror(error_number) + "\n";
}

}  // namespace shell
