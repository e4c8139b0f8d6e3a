/*
 * Turns the program's arguments into one CommandLine and builds the texts for help and refusals.
 * parse_command_line runs getopt_long over copies, notes the options in Given and the other
 * arguments in order, then checks combinations and lets with_positionals share out what is left. A
 * wrong command line comes back as a value, made by bad, with the request bad_usage and a message
 * for the first fault found. getopt's state is global to the process, so two parses must not run
 * at the same time.
 */
#include "shell/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "data/backup_history.h"
#include "platform/joined_text.h"

namespace shell {
namespace {

// getopt_long's codes of the long options that have no short form.
enum OptionCode : int {
  kHelp = 'h',
  kVersion = 'V',
  // From here on the codes lie above every char value, so none can be taken for a short option's
  // letter or for getopt's own '?', ':' and 1.
  kNoBackup = 0x100,
  kMono,
  kNoMouse,
  kSheet,
  kReport,
  kList,
  kExport,
  kImport,
  kDiff,
  kBackups,
  kRestore,
  kOutput = 'o',
};

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"no-backup", no_argument, nullptr, kNoBackup},
    {"mono", no_argument, nullptr, kMono},
    {"no-mouse", no_argument, nullptr, kNoMouse},
    {"sheet", required_argument, nullptr, kSheet},
    {"report", required_argument, nullptr, kReport},
    {"list", required_argument, nullptr, kList},
    {"export", required_argument, nullptr, kExport},
    {"output", required_argument, nullptr, kOutput},
    {"import", required_argument, nullptr, kImport},
    {"diff", required_argument, nullptr, kDiff},
    {"backups", required_argument, nullptr, kBackups},
    {"restore", required_argument, nullptr, kRestore},
    {nullptr, 0, nullptr, 0},
};
// The leading '-': arguments that are not options come back in their
// place, as code 1; the colon: a missing value comes back as ':', and
// getopt itself prints nothing.
constexpr char kShortOptions[] = "-:hVo:";
constexpr int kNotAnOption = 1;

// Gives the long spelling even when the short one was typed: -o without a value is reported as
// '--output'. The closing entry has a null name, but its val of 0 matches no option's code.
std::string long_name(int code) {
  for (const option& entry : kLongOptions) {
    if (entry.val == code) return std::string("--") + entry.name;
  }
  return std::string("-") + static_cast<char>(code);
}

// --no matches both --no-backup and --no-mouse; getopt tells that apart
// from an unknown option only in the message it prints itself.
bool ambiguous(std::string_view argument) {
  if (!argument.starts_with("--")) return false;
  // Without an '=' find gives npos, and npos - 2 still reaches the end of the text. '--re=x' gives
  // "re", which begins both report and restore.
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  // The last entry is left out because its name is null.
  const auto matches = std::count_if(std::begin(kLongOptions), std::end(kLongOptions) - 1, [&](const option& entry) {
    return std::string_view(entry.name).starts_with(name);
  });
  return matches > 1;
}

CommandLine bad(std::string error) {
  CommandLine command_line{CommandLineRequest::bad_usage};
  command_line.error = std::move(error);
  return command_line;
}

// The commands that work without the screen, one a run, each with the
// option that asks for it.
struct CommandOption {
  int code;
  CommandLineRequest request;
};
constexpr CommandOption kCommands[] = {
    {kSheet, CommandLineRequest::print_sheet},    {kReport, CommandLineRequest::print_report},
    {kList, CommandLineRequest::list_characters}, {kExport, CommandLineRequest::export_save},
    {kImport, CommandLineRequest::import_save},   {kDiff, CommandLineRequest::diff_saves},
    {kBackups, CommandLineRequest::list_backups}, {kRestore, CommandLineRequest::restore_backup},
};

// Lists the requests that are not commands, so the request of a new command counts without a
// change here. import_save and restore_backup count as well, though they write a saved game.
bool is_printing(CommandLineRequest request) {
  return request != CommandLineRequest::run_editor && request != CommandLineRequest::show_help &&
         request != CommandLineRequest::show_version && request != CommandLineRequest::bad_usage;
}

const CommandOption* command_of(int code) {
  const auto found = std::ranges::find(kCommands, code, &CommandOption::code);
  return found == std::end(kCommands) ? nullptr : found;
}

// The options as given, for the checks that need them all: each at most
// once, and the editor's options not with a command that prints.
struct Given {
  std::vector<int> codes;
  bool has(int code) const { return std::ranges::find(codes, code) != codes.end(); }
};

// An argument that is not an option, and whether it came after the command.
struct Positional {
  std::string text;
  // Tells the directory in 'DIR --diff=A' from the B in '--diff=A B'.
  bool after_command;
};

// Signs, spaces and empty text do not pass, so from_chars reads a text that does pass to its end.
bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// SLOT or NAME is the first argument after --sheet SAVE, FILE.json the
// first after --import SAVE, B the first after --diff A, N the first after
// --restore SAVE when it is a number; the one other, before or after, is the
// game directory.
CommandLine with_positionals(std::vector<Positional> positionals, CommandLine command_line) {
  // Points into positionals, so the erase in take_after invalidates it: a case may take one
  // argument at most.
  const auto after = std::ranges::find_if(positionals, &Positional::after_command);
  const bool has_after = after != positionals.end();
  const auto take_after = [&] {
    std::string text = after->text;
    positionals.erase(after);
    return text;
  };
  switch (command_line.request) {
    case CommandLineRequest::print_sheet: {
      if (!has_after) return bad("option '--sheet' needs a SLOT or NAME after SAVE");
      const std::string character = take_after();
      // Digits alone mean a slot: 12 is slot 12, while 12a is taken as a name. A character whose
      // name is all digits can be asked for only by slot.
      if (!all_digits(character)) {
        command_line.character_name = character;
      } else if (const auto [end, error] =
                     std::from_chars(character.data(), character.data() + character.size(), command_line.slot);
                 error != std::errc{}) {
        // Reached when the number is too large for the slot's type, the one error left for a text
        // of digits.
        return bad("invalid SLOT '" + character + "'");
      }
      break;
    }
    case CommandLineRequest::import_save:
      if (!has_after) return bad("option '--import' needs a FILE.json after SAVE");
      command_line.second = take_after();
      break;
    case CommandLineRequest::diff_saves:
      // B may be missing; a directory given before the option is not mistaken for it.
      if (has_after) command_line.second = take_after();
      break;
    case CommandLineRequest::restore_backup:
      // A first argument that is not a number stays behind as the directory, so '--restore=SAVE
      // games' keeps the default slot. A directory named in digits has to stand before the option.
      if (has_after && all_digits(after->text)) {
        const std::string number = take_after();
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), command_line.slot);
        // The error is tested first, since from_chars leaves slot unchanged when the number
        // overflows.
        if (error != std::errc{} || command_line.slot >= data::kept_backups) {
          return bad("invalid backup number '" + number + "': 0 to " + std::to_string(data::kept_backups - 1));
        }
      }
      break;
    default: break;
  }
  // What is left can only be the directory, so a second one is refused: '--list=SAVE a b' names b
  // in the message.
  if (positionals.size() > 1) return bad("too many arguments: '" + positionals[1].text + "'");
  if (!positionals.empty()) command_line.game_directory = positionals[0].text;
  return command_line;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  // getopt_long may reorder the arguments it is given, so it gets copies.
  std::vector<std::string> copies = {"grimholt-editor"};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers are taken only once every copy is in place; a vector that grew afterwards would
  // move the strings and leave them dangling.
  for (std::string& copy : copies) argv.push_back(copy.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  CommandLine command_line;
  Given given;
  std::vector<Positional> positionals;
  // getopt keeps its place in the C library; 0 starts it afresh.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    if (code == kNotAnOption) {
      // The request so far tells whether the command has been seen: 'games --sheet=SAVE 3' marks
      // games as before it and 3 as after it.
      positionals.push_back({optarg, is_printing(command_line.request)});
      continue;
    }
    if (code == '?') {
      const std::string_view argument = argv[static_cast<std::size_t>(optind - 1)];
      if (optopt != 0 && argument.starts_with("--")) {
        return bad("option '" + long_name(optopt) + "' doesn't allow an argument");
      }
      if (optopt != 0) return bad(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
      // optopt is 0 here: getopt could not settle on one long option, because several match or
      // none does.
      if (ambiguous(argument)) return bad(platform::joined_text({"option '", argument, "' is ambiguous"}));
      return bad(platform::joined_text({"unrecognized option '", argument, "'"}));
    }
    if (code == ':') return bad("option '" + long_name(optopt) + "' requires an argument");
    // Holds for every option, so '--list=A --list=B' ends here and not at the check for two
    // commands.
    if (given.has(code)) return bad("option '" + long_name(code) + "' given twice");
    given.codes.push_back(code);
    switch (code) {
      case kNoBackup: command_line.make_backups = false; break;
      case kMono: command_line.monochrome = true; break;
      case kNoMouse: command_line.mouse = false; break;
      // Stored whatever the command, which may still follow; the check after the loop refuses it
      // without '--export'.
      case kOutput: command_line.second = optarg; break;
      default:
        // kHelp and kVersion match no command; they are only noted in given and acted on after the
        // loop.
        if (const CommandOption* command = command_of(code)) {
          if (is_printing(command_line.request)) {
            return bad("options '--sheet', '--report', '--list', '--export', '--import', '--diff', '--backups' "
                       "and '--restore' go one at a time");
          }
          command_line.request = command->request;
          command_line.save = optarg;
        }
        break;
    }
  }
  // Tested after the loop, so a wrong option still wins: '--help --bogus' is bad usage. It comes
  // before the combination checks, so '--help --mono --list=A' shows the help.
  if (given.has(kHelp)) return {CommandLineRequest::show_help};
  if (given.has(kVersion)) return {CommandLineRequest::show_version};
  if (is_printing(command_line.request)) {
    for (const int screen_option : {kNoBackup, kMono, kNoMouse}) {
      if (given.has(screen_option)) {
        return bad("option '" + long_name(screen_option) + "' is for the editor's screen, not for printing");
      }
    }
  }
  if (given.has(kOutput) && command_line.request != CommandLineRequest::export_save) {
    return bad("option '-o' goes with '--export'");
  }
  // Those after "--".
  for (int i = optind; i < argc; ++i) {
    positionals.push_back({argv[static_cast<std::size_t>(i)], is_printing(command_line.request)});
  }
  return with_positionals(std::move(positionals), std::move(command_line));
}

// The backup counts "ten" and "9" are plain text here, while with_positionals checks against
// data::kept_backups, so a change of that constant needs one here too.
std::string usage_text(std::string_view program_name) {
  const std::string name(program_name);
  return "Usage: " + name + " [OPTION]... [GAME_DIR]\n" +             //
         "       " + name + " --sheet=SAVE SLOT|NAME [GAME_DIR]\n" +  //
         "       " + name + " --report=SAVE [GAME_DIR]\n" +           //
         "       " + name + " --list=SAVE [GAME_DIR]\n" +             //
         "       " + name + " --export=SAVE [-o FILE] [GAME_DIR]\n" +  //
         "       " + name + " --import=SAVE FILE.json [GAME_DIR]\n" +  //
         "       " + name + " [GAME_DIR] --diff=A [B]\n" +             //
         "       " + name + " --backups=SAVE [GAME_DIR]\n" +           //
         "       " + name + " [GAME_DIR] --restore=SAVE [N]\n" +       //
         "Edits the saved games of Grimholt in GAME_DIR, the game's directory, which\n"
         "holds GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files;\n"
         "without GAME_DIR, in the current directory.\n"
         "Before its first change to a saved game in a run it copies the file to a\n"
         "backup beside it, SAVES/GHSAVE1.SAV to SAVES/GHSAVE1.BAK.\n"
         "\n"
         "  --no-backup      change saved games without making backups\n"
         "  --mono           draw without colours, as NO_COLOR does\n"
         "  --no-mouse       leave the mouse to the terminal\n"
         "  --sheet=SAVE     write the character sheet of SLOT (counted from 0) of the\n"
         "                   saved game SAVE to standard output, as Print writes it;\n"
         "                   NAME instead of SLOT: the one character of that name\n"
         "  --report=SAVE    write the party report of SAVE to standard output\n"
         "  --list=SAVE      list the characters of SAVE: slot, name, nickname, party\n"
         "  --export=SAVE    write the saved game SAVE as JSON to standard output\n"
         "  -o, --output=FILE  with --export: into FILE instead\n"
         "  --import=SAVE    write FILE.json (- for standard input) into SAVE, as the\n"
         "                   screens would write the same changes (checked, backed up,\n"
         "                   all or nothing)\n"
         "  --diff=A         list the differences from saved game A to B, or from A's\n"
         "                   backup to A; exit status 0 equal, 1 different, 2 trouble\n"
         "  --backups=SAVE   list the backups of SAVE (those of ten runs), newest first\n"
         "  --restore=SAVE   put backup N (0, the newest, the default, to 9) back into\n"
         "                   SAVE, after backing up SAVE as it is\n"
         "                   SAVE, A and B are file names in SAVES/ or paths\n"
         "  -h, --help       show this text and exit\n"
         "  -V, --version    show the version and exit\n"
         "\n"
         "Exit status: 0 when all went well, 1 when a saved game, the catalogue or\n"
         "the terminal could not be used, 2 when the command line was wrong.\n";
}

std::string bad_usage_text(std::string_view program_name, std::string_view error) {
  return platform::joined_text({program_name, ": ", error, "\n", kTryHelpText});
}

// error_number is an errno value. A later strerror call may overwrite its text, so it is joined
// into the result at once.
std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number) {
  return platform::joined_text(
      {program_name, ": cannot use ", directory, " as the game directory: ", std::strerror(error_number), "\n"});
}

}  // namespace shell
