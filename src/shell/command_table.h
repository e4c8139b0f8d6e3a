#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/outcome.h"
#include "shell/command_arguments.h"

namespace shell {

// What the arguments that are not options mean to a command, counted from
// the first one after its option; any other one is the game directory.
enum class PositionalRule {
  none,
  // The first after it, needed: a SLOT when all digits, else a NAME.
  slot_or_name,
  // The first after it, needed.
  json_file,
  // The first after it, when there is one.
  second_save,
  // The first after it, when it is all digits.
  backup_number,
};

// An option that only goes with one command, as -o with --export.
struct CompanionOption {
  std::string_view long_name;
  char short_name;
  std::string_view value_name;
  std::string_view help;
};

// What a command gives when it has done its work: its exit status (0, or
// --diff's kExitDifferent); a refusal is shown on standard error instead.
using CommandRun = platform::Outcome<int> (*)(CommandLineSession& session, const CommandArguments& arguments);

// One command of the command line, which works without the screen and goes
// one a run. The options, the usage text and the dispatch are made from
// these rows; the command itself is a function in commands/.
struct CommandRow {
  // Without the "--": "sheet".
  std::string_view long_option;
  // What its value is called in the usage text: "SAVE".
  std::string_view value_name;
  // Its line of the usage text, after the program's name.
  std::string_view synopsis;
  // Its lines of the option list, beside "--sheet=SAVE", one a "\n".
  std::string_view help;
  PositionalRule positional;
  std::optional<CompanionOption> companion;
  // The exit status when it cannot do its work: 1, or --diff's 2.
  int refused_status;
  CommandRun run;
};

// Every command, in the order of the usage text.
std::span<const CommandRow> command_rows();

}  // namespace shell
