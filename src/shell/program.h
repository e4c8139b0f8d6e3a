#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/print_output.h"
#include "shell/exit_status.h"
#include "term/terminal.h"

namespace shell {

// When the system cannot give the working directory.
inline constexpr std::string_view kNoDirectoryText = "Could not allocate CWD buffer - exiting\n";

// Where the messages of the early ends go, before the screen is taken over:
// standard error in the program, after its name.
using EarlyOutput = std::function<void(std::string_view)>;
// Where the reason goes when the run ends on an error it showed in a box
// (the catalogue missing or damaged), called once the terminal is given
// back, so that it stays on the user's screen: standard error in the
// program.
using FatalOutput = std::function<void(std::string_view)>;

struct RunOptions {
  bool make_backups = true;
  // The monochrome looks on any display (--mono, or NO_COLOR set).
  bool monochrome = false;
};

// One whole run: start-up, the main menu until "Quit  ", shutdown. Sheets
// and reports go to `printer` when the user chooses it. Gives the exit
// status.
int run_program(term::Terminal& terminal, platform::Printer& printer,
                const std::optional<std::string>& current_directory, const EarlyOutput& out,
                const RunOptions& options = {}, const FatalOutput& fatal = {});

}  // namespace shell
