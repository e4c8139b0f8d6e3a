#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/print_output.h"
#include "term/terminal.h"

namespace shell {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitEarly = 1;
inline constexpr int kExitNoCatalogue = 1;

struct RunOptions {
  bool make_backups = true;
};

// One whole run: start-up, the main menu until "Quit  ", shutdown. The
// messages of the early ends go to `out` before the screen is taken over.
// Sheets and reports go to `printer` when the user chooses it. Gives the
// exit status.
int run_program(term::Terminal& terminal, platform::Printer& printer,
                const std::optional<std::string>& current_directory, std::ostream& out, const RunOptions& options = {});

}  // namespace shell
