#include "shell/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace shell {
namespace {

// getopt_long's codes of the long options that have no short form.
enum OptionCode : int {
  kHelp = 'h',
  kVersion = 'V',
  kNoBackup = 0x100,
  kMono,
  kNoMouse,
  kSheet,
  kReport,
  kList,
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
    {nullptr, 0, nullptr, 0},
};
// The leading '-': arguments that are not options come back in their
// place, as code 1; the colon: a missing value comes back as ':', and
// getopt itself prints nothing.
constexpr char kShortOptions[] = "-:hV";
constexpr int kNotAnOption = 1;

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
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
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

bool is_printing(CommandLineRequest request) {
  return request == CommandLineRequest::print_sheet || request == CommandLineRequest::print_report ||
         request == CommandLineRequest::list_characters;
}

CommandLineRequest printing_request(int code) {
  if (code == kSheet) return CommandLineRequest::print_sheet;
  if (code == kReport) return CommandLineRequest::print_report;
  return CommandLineRequest::list_characters;
}

// The options as given, for the checks that need them all: each at most
// once, and the editor's options not with a command that prints.
struct Given {
  std::vector<int> codes;
  bool has(int code) const { return std::ranges::find(codes, code) != codes.end(); }
};

// An argument that is not an option, and whether it came after --sheet.
struct Positional {
  std::string text;
  bool after_sheet;
};

// SLOT or NAME is the first argument after --sheet SAVE; the one other,
// before or after, is the game directory.
CommandLine with_positionals(std::vector<Positional> positionals, CommandLine command_line) {
  if (command_line.request == CommandLineRequest::print_sheet) {
    const auto slot_at = std::ranges::find_if(positionals, &Positional::after_sheet);
    if (slot_at == positionals.end()) return bad("option '--sheet' needs a SLOT or NAME after SAVE");
    const std::string character = slot_at->text;
    positionals.erase(slot_at);
    const bool digits =
        !character.empty() && std::ranges::all_of(character, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
      command_line.character_name = character;
    } else if (const auto [end, error] =
                   std::from_chars(character.data(), character.data() + character.size(), command_line.slot);
               error != std::errc{}) {
      return bad("invalid SLOT '" + character + "'");
    }
  }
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
      positionals.push_back({optarg, given.has(kSheet)});
      continue;
    }
    if (code == '?') {
      const std::string_view argument = argv[static_cast<std::size_t>(optind - 1)];
      if (optopt != 0 && argument.starts_with("--")) {
        return bad("option '" + long_name(optopt) + "' doesn't allow an argument");
      }
      if (optopt != 0) return bad(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
      if (ambiguous(argument)) return bad("option '" + std::string(argument) + "' is ambiguous");
      return bad("unrecognized option '" + std::string(argument) + "'");
    }
    if (code == ':') return bad("option '" + long_name(optopt) + "' requires an argument");
    if (given.has(code)) return bad("option '" + long_name(code) + "' given twice");
    given.codes.push_back(code);
    switch (code) {
      case kNoBackup: command_line.make_backups = false; break;
      case kMono: command_line.monochrome = true; break;
      case kNoMouse: command_line.mouse = false; break;
      case kSheet:
      case kReport:
      case kList:
        if (is_printing(command_line.request)) {
          return bad("options '--sheet', '--report' and '--list' go one at a time");
        }
        command_line.request = printing_request(code);
        command_line.save = optarg;
        break;
      default: break;
    }
  }
  if (given.has(kHelp)) return {CommandLineRequest::show_help};
  if (given.has(kVersion)) return {CommandLineRequest::show_version};
  if (is_printing(command_line.request)) {
    for (const int screen_option : {kNoBackup, kMono, kNoMouse}) {
      if (given.has(screen_option)) {
        return bad("option '" + long_name(screen_option) + "' is for the editor's screen, not for printing");
      }
    }
  }
  // Those after "--".
  for (int i = optind; i < argc; ++i) positionals.push_back({argv[static_cast<std::size_t>(i)], given.has(kSheet)});
  return with_positionals(std::move(positionals), std::move(command_line));
}

std::string usage_text(std::string_view program_name) {
  const std::string name(program_name);
  return "Usage: " + name + " [OPTION]... [GAME_DIR]\n" +             //
         "       " + name + " --sheet=SAVE SLOT|NAME [GAME_DIR]\n" +  //
         "       " + name + " --report=SAVE [GAME_DIR]\n" +           //
         "       " + name + " --list=SAVE [GAME_DIR]\n" +             //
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
         "                   SAVE is a file name in SAVES/ or a path\n"
         "  -h, --help       show this text and exit\n"
         "  -V, --version    show the version and exit\n"
         "\n"
         "Exit status: 0 when all went well, 1 when a saved game, the catalogue or\n"
         "the terminal could not be used, 2 when the command line was wrong.\n";
}

std::string bad_usage_text(std::string_view program_name, std::string_view error) {
  return std::string(program_name) + ": " + std::string(error) + "\n" + std::string(kTryHelpText);
}

std::string game_directory_refusal(std::string_view program_name, std::string_view directory, int error_number) {
  return std::string(program_name) + ": cannot use " + std::string(directory) +
         " as the game directory: " + std::strerror(error_number) + "\n";
}

}  // namespace shell
