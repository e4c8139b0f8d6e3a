/*
 * Carries out one command line and turns its outcome into an exit status. Help, version and usage
 * errors are answered first, before any directory is touched. Then the game's directory is
 * entered, if one was given, and the request takes one of two paths: a save command, whose output
 * and status come back as a value that main prints, or the editor, which takes over the terminal
 * until it ends. The directory the program was started in is remembered, because export and import
 * paths are meant from there.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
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
  // Text may wait in the stdio buffer, so a full disk can show only at the flush, which runs even
  // after a short fwrite.
  const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && whole;
}

// A path given on the command line, as the directory the program was
// started in sees it: the program enters the game's directory first.
std::string as_started(const std::optional<std::string>& start_directory, const std::string& path) {
  // Started in /games, out.txt becomes /games/out.txt; started in /, it becomes /out.txt without a
  // doubled slash. Absolute and empty paths stay as they are, and so does every path when the
  // start directory is unknown.
  if (path.empty() || path.starts_with('/') || !start_directory) return path;
  return *start_directory + (start_directory->ends_with('/') ? "" : "/") + path;
}

// The whole of `path`, or of standard input for "-"; nothing when it
// cannot be read, with errno set.
std::optional<std::string> read_all(const std::string& path) {
  // Holds null for "-", and unique_ptr calls no deleter on null, so standard input is left open.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(path == "-" ? nullptr : std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
  std::FILE* stream = path == "-" ? stdin : opened.get();
  if (stream == nullptr) return std::nullopt;
  std::string text;
  char block[65536];
  while (const std::size_t got = std::fread(block, 1, sizeof block, stream)) text.append(block, got);
  // fread gives 0 at the end and on an error alike; only ferror tells a half-read file from a
  // whole one.
  if (std::ferror(stream)) return std::nullopt;
  return text;
}

// What a command of the command line that works without the screen gives.
shell::CommandOutput run_save_command(const shell::CommandLine& command_line, const std::string& directory,
                                      const std::optional<std::string>& start_directory) {
  switch (command_line.request) {
    case shell::CommandLineRequest::print_sheet:
      // An empty name means that the character is chosen by slot.
      return command_line.character_name.empty()
                 ? shell::sheet_command(directory, command_line.save, command_line.slot)
                 : shell::named_sheet_command(directory, command_line.save, command_line.character_name);
    case shell::CommandLineRequest::list_characters: return shell::list_command(directory, command_line.save);
    case shell::CommandLineRequest::export_save:
      return shell::export_command(directory, command_line.save, as_started(start_directory, command_line.second));
    case shell::CommandLineRequest::import_save: {
      const std::string source = command_line.second == "-" ? "standard input" : command_line.second;
      // "-" is passed on as it is; as_started would turn it into a file of that name in the start
      // directory.
      const auto text = read_all(command_line.second == "-" ? "-" : as_started(start_directory, command_line.second));
      if (!text) return {"", source + ": " + std::strerror(errno) + "\n", shell::kExitRefused};
      return shell::import_command(directory, command_line.save, *text, source);
    }
    case shell::CommandLineRequest::diff_saves:
      return shell::diff_command(directory, command_line.save, command_line.second);
    case shell::CommandLineRequest::list_backups: return shell::backups_command(directory, command_line.save);
    case shell::CommandLineRequest::restore_backup:
      return shell::restore_command(directory, command_line.save, command_line.slot);
    // Of the requests that main lets through to here, only print_report is left.
    default: return shell::report_command(directory, command_line.save);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::ignore_write_signals();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::string_view program_name = argc > 0 ? argv[0] : "grimholt-editor";
  const shell::CommandLine command_line = shell::parse_command_line(arguments);
  switch (command_line.request) {
    case shell::CommandLineRequest::show_help: print(stdout, shell::usage_text(program_name)); return 0;
    case shell::CommandLineRequest::show_version: print(stdout, shell::kVersionText); return 0;
    case shell::CommandLineRequest::bad_usage:
      print(stderr, shell::bad_usage_text(program_name, command_line.error));
      return shell::kExitUsage;
    case shell::CommandLineRequest::run_editor:
    case shell::CommandLineRequest::print_sheet:
    case shell::CommandLineRequest::print_report:
    case shell::CommandLineRequest::list_characters:
    case shell::CommandLineRequest::export_save:
    case shell::CommandLineRequest::import_save:
    case shell::CommandLineRequest::diff_saves:
    case shell::CommandLineRequest::list_backups:
    case shell::CommandLineRequest::restore_backup: break;
  }
  // Must come before the change of directory, after which the starting place can no longer be
  // asked for.
  const std::optional<std::string> start_directory = platform::current_directory();
  if (command_line.game_directory) {
    if (const platform::Done entered = platform::change_directory(*command_line.game_directory); !entered) {
      print(stderr,
            shell::game_directory_refusal(program_name, *command_line.game_directory, entered.refusal().error_number));
      return shell::kExitUsage;
    }
  }
  if (command_line.request != shell::CommandLineRequest::run_editor) {
    // Asked again, since it is now the game's directory if one was given.
    const auto directory = platform::current_directory();
    // A diff that fails ends with kExitTrouble where the other commands give kExitRefused.
    const bool diff = command_line.request == shell::CommandLineRequest::diff_saves;
    if (!directory) {
      print(stderr, shell::kNoDirectoryText);
      return diff ? shell::kExitTrouble : shell::kExitRefused;
    }
    const shell::CommandOutput output = run_save_command(command_line, *directory, start_directory);
    if (!print(stdout, output.out)) {
      // Copied first, because fprintf may change errno.
      const int error = errno;
      std::fprintf(stderr, "%.*s: could not write to standard output: %s\n", static_cast<int>(program_name.size()),
                   program_name.data(), std::strerror(error));
      return diff ? shell::kExitTrouble : shell::kExitRefused;
    }
    print(stderr, output.err);
    return output.status;
  }
  // Checked before the terminal is taken over, so that the message lands on an ordinary screen.
  // The save commands have returned by now and skip this check.
  if (const platform::Done terminals = shell::check_terminals(program_name); !terminals) {
    print(stderr, terminals.refusal().message);
    return shell::kExitRefused;
  }
  try {
    // Declared first so that it is destroyed last, and it is gone before either handler below
    // runs.
    term::NcursesTerminal terminal(command_line.mouse);
    printer::CupsPrinter printer;
    const auto fatal = [program_name](std::string_view reason) {
      print(stderr, platform::joined_text({program_name, ": ", reason, "\n"}));
    };
    // Either the option or the environment variable is enough to turn colour off.
    const shell::RunOptions options{
        .make_backups = command_line.make_backups,
        .monochrome = command_line.monochrome || shell::no_colour_asked(std::getenv("NO_COLOR")),
    };
    return shell::run_program(
        terminal, printer, platform::current_directory(), [](std::string_view text) { print(stdout, text); }, options,
        fatal);
  } catch (const term::TerminationRequested& stop) {
    // The shell's usual status for an end by signal: signal 15 gives 143.
    return 128 + stop.signal_number();
  } catch (const std::exception& failure) {
    // Caught here so that unwinding gives the terminal back first.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_name.size()), program_name.data(), failure.what());
    return 1;
  }
}
