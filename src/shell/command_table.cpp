/*
 * Ties the commands of the command line to the code that runs them. A table row joins an option's
 * name and usage texts with the rule for its further arguments, an optional companion option, an
 * exit status and a handler. The handlers take the session and the parsed arguments, call into
 * commands, and give back either an exit status or the refusal they received. Parser and usage
 * text read the same rows, so an edit to one changes both.
 */
#include "shell/command_table.h"

#include <string>

#include "commands/backup_commands.h"
#include "commands/diff_saves.h"
#include "commands/export_save.h"
#include "commands/import_save.h"
#include "commands/list_characters.h"
#include "commands/print_report.h"
#include "commands/print_sheet.h"
#include "data/json_checks.h"
#include "platform/whole_input.h"
#include "shell/exit_status.h"

namespace shell {
namespace {

platform::Outcome<int> status_of(const platform::Done& done) {
  if (!done) return done.refusal();
  return kExitDone;
}

platform::Outcome<int> sheet(CommandLineSession& session, const CommandArguments& arguments) {
  // The parser stores an int when the argument is all digits, so "12" means slot 12 even if a
  // character bears that name.
  if (const auto* name = std::get_if<std::string>(&arguments.slot_or_name)) {
    return status_of(commands::print_named_sheet(session.print, arguments.save, *name));
  }
  return status_of(commands::print_sheet(session.print, arguments.save, std::get<int>(arguments.slot_or_name)));
}

platform::Outcome<int> report(CommandLineSession& session, const CommandArguments& arguments) {
  return status_of(commands::print_report(session.print, arguments.save));
}

platform::Outcome<int> list(CommandLineSession& session, const CommandArguments& arguments) {
  return status_of(commands::list_characters(session.print, arguments.save));
}

platform::Outcome<int> export_json(CommandLineSession& session, const CommandArguments& arguments) {
  // Without -o the path is empty and as_started leaves it so, which still means standard output.
  return status_of(commands::export_save(session.print, arguments.save, session.as_started(arguments.output_file)));
}

platform::Outcome<int> import_json(CommandLineSession& session, const CommandArguments& arguments) {
  const bool standard_input = arguments.json_file == "-";
  const std::string source = standard_input ? "standard input" : arguments.json_file;
  // "-" must bypass as_started, which would join it to the start directory like a file name;
  // source stays as typed.
  const auto text =
      platform::read_whole_input(standard_input ? arguments.json_file : session.as_started(arguments.json_file), source,
                                 data::json_size_limit, "too large for a saved game");
  if (!text) return text.refusal();
  return status_of(commands::import_save(session.print, arguments.save, text.value(), source));
}

platform::Outcome<int> diff(CommandLineSession& session, const CommandArguments& arguments) {
  const auto compared = arguments.second_save.empty()
                            ? commands::diff_with_backup(session.print, arguments.save)
                            : commands::diff_saves(session.print, arguments.save, arguments.second_save);
  if (!compared) return compared.refusal();
  // True means the two saves differ, which is a result with its own status and not a refusal.
  return compared.value() ? kExitDifferent : kExitDone;
}

platform::Outcome<int> backups(CommandLineSession& session, const CommandArguments& arguments) {
  return status_of(commands::list_backups(session.print, arguments.save));
}

platform::Outcome<int> restore(CommandLineSession& session, const CommandArguments& arguments) {
  return status_of(commands::restore_backup(session.print, arguments.save, arguments.backup_number));
}

// The short name doubles as the option's getopt code, so it must differ from 'h', 'V' and other
// companions' letters.
constexpr CompanionOption kOutputOption{"output", 'o', "FILE", "with --export: into FILE instead"};

// A row's place gives its getopt code: diff, at index 5, gets 0x200 + 5. The order is also that of
// the usage text. Option names must be NUL-terminated literals, because getopt_long gets their
// bare data().
const CommandRow kRows[] = {
    {"sheet", "SAVE", "--sheet=SAVE SLOT|NAME [GAME_DIR]",
     "write the character sheet of SLOT (counted from 0) of the\n"
     "saved game SAVE to standard output, as Print writes it;\n"
     "NAME instead of SLOT: the one character of that name",
     PositionalRule::slot_or_name, std::nullopt, kExitRefused, sheet},
    {"report", "SAVE", "--report=SAVE [GAME_DIR]", "write the party report of SAVE to standard output",
     PositionalRule::none, std::nullopt, kExitRefused, report},
    {"list", "SAVE", "--list=SAVE [GAME_DIR]", "list the characters of SAVE: slot, name, nickname, party",
     PositionalRule::none, std::nullopt, kExitRefused, list},
    {"export", "SAVE", "--export=SAVE [-o FILE] [GAME_DIR]", "write the saved game SAVE as JSON to standard output",
     PositionalRule::none, kOutputOption, kExitRefused, export_json},
    {"import", "SAVE", "--import=SAVE FILE.json [GAME_DIR]",
     "write FILE.json (- for standard input) into SAVE, as the\n"
     "screens would write the same changes (checked, backed up,\n"
     "all or nothing)",
     PositionalRule::json_file, std::nullopt, kExitRefused, import_json},
    {"diff", "A", "[GAME_DIR] --diff=A [B]",
     "list the differences from saved game A to B, or from A's\n"
     "backup to A; exit status 0 equal, 1 different, 2 trouble",
     PositionalRule::second_save, std::nullopt, kExitTrouble, diff},
    {"backups", "SAVE", "--backups=SAVE [GAME_DIR]", "list the backups of SAVE (those of ten runs), newest first",
     PositionalRule::none, std::nullopt, kExitRefused, backups},
    {"restore", "SAVE", "[GAME_DIR] --restore=SAVE [N]",
     "put backup N (0, the newest, the default, to 9) back into\n"
     "SAVE, after backing up SAVE as it is",
     PositionalRule::backup_number, std::nullopt, kExitRefused, restore},
};

}  // namespace

// The array is static, so a row pointer kept in a CommandLine stays valid for the whole run.
std::span<const CommandRow> command_rows() { return kRows; }

}  // namespace shell
