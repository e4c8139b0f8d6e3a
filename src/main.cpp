#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/directory.h"
#include "printer/cups_printer.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "term/ncurses_terminal.h"
#include "term/termination_signals.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::string_view program_name = argc > 0 ? argv[0] : "grimholt-editor";
  const shell::CommandLine command_line = shell::parse_command_line(arguments);
  switch (command_line.request) {
    case shell::CommandLineRequest::show_help: shell::print_usage(std::cout, program_name); return 0;
    case shell::CommandLineRequest::show_version: std::cout << shell::kVersionText; return 0;
    case shell::CommandLineRequest::bad_usage: shell::print_usage(std::cerr, program_name); return shell::kExitUsage;
    case shell::CommandLineRequest::run_editor: break;
  }
  try {
    term::NcursesTerminal terminal;
    printer::CupsPrinter printer;
    return shell::run_program(terminal, printer, platform::current_directory(), std::cout, {command_line.make_backups});
  } catch (const term::TerminationRequested& stop) {
    return 128 + stop.signal_number();
  } catch (const std::exception& failure) {
    // Caught here so that unwinding gives the terminal back first.
    std::cerr << program_name << ": " << failure.what() << '\n';
    return 1;
  }
}
