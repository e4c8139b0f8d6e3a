/*
 * Takes the program from its arguments to its exit status. Help, version and usage errors end at
 * once; otherwise the game directory, if given, is entered, and either one command runs without
 * the screen or the editor takes the terminal. Results go to standard output and complaints to
 * standard error.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory.h"
#include "platform/joined_text.h"
#include "platform/write_signals.h"
#include "printer/cups_printer.h"
#include "shell/colour_choice.h"
#include "shell/command_line.h"
#include "shell/exit_status.h"
#include "shell/print_commands.h"
#include "shell/program.h"
#include "shell/terminal_check.h"
#include "term/ncurses_terminal.h"
#include "term/termination_signals.h"

namespace {

// stdio rather than iostreams: the standard streams would be set up at
// every start, for the few runs that print anything. False when the stream
// did not take the whole text (a full disk, a closed pipe).
bool print(std::FILE* stream, std::string_view text) {
  // The write may only reach stdio's buffer, so a full disk can show first at the flush; both
  // results count, and the flush runs even after a short write.
  const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && whole;
}

// Each line of `text` after "PROGRAM: ", so that every message on standard
// error says who speaks.
std::string from_program(std::string_view program_name, std::string_view text) {
  std::string said;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    said += platform::joined_text({program_name, ": ", line, "\n"});
    // Without a newline, end is npos, and end + 1 would wrap to 0, so the loop would never finish.
    // A final newline adds no empty line, while an empty line in the middle still gets the name.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return said;
}

// A command of the command line, which works without the screen, in the
// game directory entered.
int run_command_row(std::string_view program_name, const shell::CommandLine& command_line,
                    const std::optional<std::string>& start_directory) {
  const shell::CommandRow& row = *command_line.command;
  const auto directory = platform::current_directory();
  if (!directory) {
    print(stderr, from_program(program_name, shell::kNoDirectoryText));
    return row.refused_status;
  }
  const shell::CommandOutput output = shell::run_command_row(row, command_line.arguments, *directory, start_directory,
                                                             command_line.game_directory.has_value());
  // Output comes before messages: when it cannot be written whole, the command's own messages and
  // status give way to this failure.
  if (!print(stdout, output.out)) {
    // Copied at once, since a later library call may change errno.
    const int error = errno;
    std::fprintf(stderr, "%.*s: could not write to standard output: %s\n", static_cast<int>(program_name.size()),
                 program_name.data(), std::strerror(error));
    return row.refused_status;
  }
  print(stderr, from_program(program_name, output.err));
  return output.status;
}

int run_editor(std::string_view program_name, const shell::CommandLine& command_line) {
  // Tested before the terminal object is made, so a refusal is printed on an ordinary screen.
  if (const platform::Done terminals = shell::check_terminals(program_name); !terminals) {
    print(stderr, terminals.refusal().message);
    return shell::kExitRefused;
  }
  try {
    term::NcursesTerminal terminal(command_line.mouse);
    printer::CupsPrinter printer;
    const auto fatal = [program_name](std::string_view reason) {
      print(stderr, platform::joined_text({program_name, ": ", reason, "\n"}));
    };
    // Either the option or the environment is enough to turn colour off.
    const shell::RunOptions options{
        .make_backups = command_line.make_backups,
        .monochrome = command_line.monochrome || shell::no_colour_asked(std::getenv("NO_COLOR")),
    };
    const auto early = [program_name](std::string_view text) { print(stderr, from_program(program_name, text)); };
    // An unreadable current directory is passed on as an empty optional, where run_command_row
    // refuses it itself.
    return shell::run_program(terminal, printer, platform::current_directory(), early, options, fatal);
  } catch (const term::TerminationRequested& stop) {
    // Gives a status that tells the signal: SIGTERM, number 15, ends as kExitSignalBase + 15.
    return shell::kExitSignalBase + stop.signal_number();
  } catch (const std::exception& failure) {
    // Caught here so that unwinding gives the terminal back first.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()), program_name.data(), failure.what());
    return shell::kExitFailed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before any output so that it holds for the usage texts too.
  platform::ignore_write_signals();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::string_view program_name = argc > 0 ? argv[0] : "grimholt-editor";
  const shell::CommandLine command_line = shell::parse_command_line(arguments);
  switch (command_line.request) {
    case shell::CommandLineRequest::show_help: print(stdout, shell::usage_text(program_name)); return shell::kExitDone;
    case shell::CommandLineRequest::show_version: print(stdout, shell::kVersionText); return shell::kExitDone;
    case shell::CommandLineRequest::bad_usage:
      print(stderr, shell::bad_usage_text(program_name, command_line.error));
      return shell::kExitUsage;
    case shell::CommandLineRequest::run_editor:
    case shell::CommandLineRequest::run_command: break;
  }
  // Asked before change_directory, after which the starting place could no longer be found out.
  const std::optional<std::string> start_directory = platform::current_directory();
  if (command_line.game_directory) {
    if (const platform::Done entered = platform::change_directory(*command_line.game_directory); !entered) {
      print(stderr,
            shell::game_directory_refusal(program_name, *command_line.game_directory, entered.refusal().error_number));
      return shell::kExitUsage;
    }
  }
  // The pointer decides here, not the request value, so run_command_row can dereference it without
  // a test of its own.
  if (command_line.command != nullptr) return run_command_row(program_name, command_line, start_directory);
  return run_editor(program_name, command_line);
}
