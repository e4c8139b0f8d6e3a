#include "shell/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "data/backup_history.h"
#include "platform/directory.h"
#include "platform/joined_text.h"

namespace shell {
namespace {

// getopt_long's codes of the options that are no command; a command's code
// is kFirstCommand plus its row's place, a companion's its short name.
enum OptionCode : int {
  kHelp = 'h',
  kVersion = 'V',
  kNoBackup = 0x100,
  kMono,
  kNoMouse,
  kFirstCommand = 0x200,
};

// The options of the editor and the program itself, around the rows in
// the usage text.
struct FixedOption {
  const char* name;
  int code;
  std::string_view help;
};
constexpr FixedOption kEditorOptions[] = {
    {"no-backup", kNoBackup, "change saved games without making backups"},
    {"mono", kMono, "draw without colours, as NO_COLOR does"},
    {"no-mouse", kNoMouse, "leave the mouse to the terminal"},
};
constexpr FixedOption kProgramOptions[] = {
    {"help", kHelp, "show this text and exit"},
    {"version", kVersion, "show the version and exit"},
};

int code_of(const CommandRow& row) {
  return kFirstCommand + static_cast<int>(&row - command_rows().data());
}

const CommandRow* row_of(int code) {
  const std::span<const CommandRow> rows = command_rows();
  if (code < kFirstCommand || code >= kFirstCommand + static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(code - kFirstCommand)];
}

const CommandRow* owner_of_companion(int code) {
  for (const CommandRow& row : command_rows()) {
    if (row.companion && row.companion->short_name == code) return &row;
  }
  return nullptr;
}

// In the order of the usage text, which is the order in which getopt_long
// tells shortened names apart.
std::vector<option> long_options() {
  std::vector<option> options;
  for (const FixedOption& fixed : kProgramOptions) options.push_back({fixed.name, no_argument, nullptr, fixed.code});
  for (const FixedOption& fixed : kEditorOptions) options.push_back({fixed.name, no_argument, nullptr, fixed.code});
  for (const CommandRow& row : command_rows()) {
    options.push_back({row.long_option.data(), required_argument, nullptr, code_of(row)});
    if (row.companion) {
      options.push_back({row.companion->long_name.data(), required_argument, nullptr, row.companion->short_name});
    }
  }
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

// The leading '-': arguments that are not options come back in their
// place, as code 1; the colon: a missing value comes back as ':', and
// getopt itself prints nothing.
std::string short_options() {
  std::string options = "-:hV";
  for (const CommandRow& row : command_rows()) {
    if (row.companion) options += {row.companion->short_name, ':'};
  }
  return options;
}
constexpr int kNotAnOption = 1;

std::string long_name(const std::vector<option>& options, int code) {
  for (const option& entry : options) {
    if (entry.name != nullptr && entry.val == code) return std::string("--") + entry.name;
  }
  return std::string("-") + static_cast<char>(code);
}

// --no matches both --no-backup and --no-mouse; getopt tells that apart
// from an unknown option only in the message it prints itself.
bool ambiguous(const std::vector<option>& options, std::string_view argument) {
  if (!argument.starts_with("--")) return false;
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  const auto matches = std::count_if(options.begin(), options.end() - 1, [&](const option& entry) {
    return std::string_view(entry.name).starts_with(name);
  });
  return matches > 1;
}

CommandLine bad(std::string error) {
  CommandLine command_line{CommandLineRequest::bad_usage};
  command_line.error = std::move(error);
  return command_line;
}

// "options '--sheet', '--report', ... and '--restore' go one at a time"
std::string one_at_a_time_text() {
  const std::span<const CommandRow> rows = command_rows();
  std::string text = "options ";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += i + 1 == rows.size() ? " and " : ", ";
    text += platform::joined_text({"'--", rows[i].long_option, "'"});
  }
  return text + " go one at a time";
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

// The arguments of the command's positional rule; the one other, before
// or after, is the game directory.
CommandLine with_positionals(std::vector<Positional> positionals, CommandLine command_line) {
  const auto after = std::ranges::find_if(positionals, &Positional::after_command);
  const bool has_after = after != positionals.end();
  const auto take_after = [&] {
    std::string text = after->text;
    positionals.erase(after);
    return text;
  };
  CommandArguments& arguments = command_line.arguments;
  const PositionalRule rule = command_line.command ? command_line.command->positional : PositionalRule::none;
  switch (rule) {
    case PositionalRule::none: break;
    case PositionalRule::slot_or_name: {
      if (!has_after) return bad("option '--sheet' needs a SLOT or NAME after SAVE");
      const std::string character = take_after();
      int slot = 0;
      if (!all_digits(character)) {
        arguments.slot_or_name = character;
      } else if (const auto [end, error] = std::from_chars(character.data(), character.data() + character.size(), slot);
                 error != std::errc{}) {
        return bad("invalid SLOT '" + character + "'");
      } else {
        arguments.slot_or_name = slot;
      }
      break;
    }
    case PositionalRule::json_file:
      if (!has_after) return bad("option '--import' needs a FILE.json after SAVE");
      arguments.json_file = take_after();
      break;
    case PositionalRule::second_save:
      if (has_after) arguments.second_save = take_after();
      break;
    case PositionalRule::backup_number:
      // A word after the save that names no directory was meant for N.
      if (has_after && !all_digits(after->text) && !platform::is_directory(after->text)) {
        return bad("invalid backup number '" + after->text + "': 0 to " + std::to_string(data::kept_backups - 1));
      }
      if (has_after && all_digits(after->text)) {
        const std::string number = take_after();
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), arguments.backup_number);
        if (error != std::errc{} || arguments.backup_number >= data::kept_backups) {
          return bad("invalid backup number '" + number + "': 0 to " + std::to_string(data::kept_backups - 1));
        }
      }
      break;
  }
  if (positionals.size() > 1) return bad("too many arguments: '" + positionals[1].text + "'");
  if (!positionals.empty()) command_line.game_directory = positionals[0].text;
  return command_line;
}

// One line of the option list: the option, then its help from column 19,
// further lines of it below.
std::string option_lines(std::string_view option, std::string_view help) {
  constexpr std::size_t kHelpColumn = 19;
  std::string lines = platform::joined_text({"  ", option});
  lines += std::string(lines.size() + 2 > kHelpColumn ? 2 : kHelpColumn - lines.size(), ' ');
  for (std::size_t start = 0;;) {
    const std::size_t end = help.find('\n', start);
    lines += help.substr(start, end - start);
    lines += '\n';
    if (end == std::string_view::npos) return lines;
    lines += std::string(kHelpColumn, ' ');
    start = end + 1;
  }
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  // Most runs name nothing; they need neither the option table nor
  // getopt_long, whose code would be one more block of the C library to map.
  if (arguments.empty()) return {};
  // getopt_long may reorder the arguments it is given, so it gets copies.
  std::vector<std::string> copies = {"grimholt-editor"};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& copy : copies) argv.push_back(copy.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());
  const std::vector<option> options = long_options();
  const std::string short_names = short_options();

  CommandLine command_line;
  Given given;
  std::vector<Positional> positionals;
  // getopt keeps its place in the C library; 0 starts it afresh.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), short_names.c_str(), options.data(), nullptr);
    if (code == -1) break;
    if (code == kNotAnOption) {
      positionals.push_back({optarg, command_line.command != nullptr});
      continue;
    }
    if (code == '?') {
      const std::string_view argument = argv[static_cast<std::size_t>(optind - 1)];
      if (optopt != 0 && argument.starts_with("--")) {
        return bad("option '" + long_name(options, optopt) + "' doesn't allow an argument");
      }
      if (optopt != 0) return bad(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
      if (ambiguous(options, argument)) return bad(platform::joined_text({"option '", argument, "' is ambiguous"}));
      return bad(platform::joined_text({"unrecognized option '", argument, "'"}));
    }
    if (code == ':') return bad("option '" + long_name(options, optopt) + "' requires an argument");
    if (given.has(code)) return bad("option '" + long_name(options, code) + "' given twice");
    given.codes.push_back(code);
    switch (code) {
      case kNoBackup: command_line.make_backups = false; break;
      case kMono: command_line.monochrome = true; break;
      case kNoMouse: command_line.mouse = false; break;
      default:
        if (const CommandRow* row = row_of(code)) {
          if (command_line.command != nullptr) return bad(one_at_a_time_text());
          command_line.request = CommandLineRequest::run_command;
          command_line.command = row;
          command_line.arguments.save = optarg;
        } else if (owner_of_companion(code) != nullptr) {
          command_line.arguments.output_file = optarg;
        }
        break;
    }
  }
  if (given.has(kHelp)) return {CommandLineRequest::show_help};
  if (given.has(kVersion)) return {CommandLineRequest::show_version};
  if (command_line.command != nullptr) {
    for (const FixedOption& screen_option : kEditorOptions) {
      if (given.has(screen_option.code)) {
        return bad(platform::joined_text({"option '--", screen_option.name, "' is for the editor's screen, not for '--",
                                          command_line.command->long_option, "'"}));
      }
    }
  }
  for (const CommandRow& row : command_rows()) {
    if (row.companion && given.has(row.companion->short_name) && command_line.command != &row) {
      return bad(platform::joined_text(
          {"option '-", std::string_view(&row.companion->short_name, 1), "' goes with '--", row.long_option, "'"}));
    }
  }
  // Those after "--".
  for (int i = optind; i < argc; ++i) {
    positionals.push_back({argv[static_cast<std::size_t>(i)], command_line.command != nullptr});
  }
  return with_positionals(std::move(positionals), std::move(command_line));
}

std::string usage_text(std::string_view program_name) {
  std::string text = platform::joined_text({"Usage: ", program_name, " [OPTION]... [GAME_DIR]\n"});
  for (const CommandRow& row : command_rows()) text += platform::joined_text({"       ", program_name, " ", row.synopsis, "\n"});
  text +=
      "Edits the saved games of Grimholt in GAME_DIR, the game's directory, which\n"
      "holds GRIMHOLT.LST and the SAVES directory with the GHSAVE*.SAV files;\n"
      "without GAME_DIR, in the current directory.\n"
      "Before its first change to a saved game in a run it copies the file to a\n"
      "backup beside it, SAVES/GHSAVE1.SAV to SAVES/GHSAVE1.BAK.\n"
      "\n";
  for (const FixedOption& fixed : kEditorOptions) text += option_lines(std::string("--") + fixed.name, fixed.help);
  for (const CommandRow& row : command_rows()) {
    text += option_lines(platform::joined_text({"--", row.long_option, "=", row.value_name}), row.help);
    if (const auto& companion = row.companion) {
      text += option_lines(platform::joined_text({"-", std::string_view(&companion->short_name, 1), ", --",
                                                  companion->long_name, "=", companion->value_name}),
                           companion->help);
    }
  }
  text += "                   SAVE, A and B are file names in SAVES/ or paths\n";
  for (const FixedOption& fixed : kProgramOptions) {
    const char short_name = static_cast<char>(fixed.code);
    text += option_lines(platform::joined_text({"-", std::string_view(&short_name, 1), ", --", fixed.name}), fixed.help);
  }
  return text +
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
