#pragma once

#include "commands/run_command.h"
#include "commands/session.h"
#include "support/fake_printer.h"

namespace commands_test {

// Runs `command` as the menus run it, its refusal shown in a message box.
inline void run_command(kit::Kit& kit, data::ProgramState& state, platform::Printer& printer,
                        const commands::Command& command) {
  commands::Session session{kit, state, printer};
  commands::run_command(session, command);
}

// The same for a command that never prints.
inline void run_command(kit::Kit& kit, data::ProgramState& state, const commands::Command& command) {
  test_support::FakePrinter printer;
  run_command(kit, state, printer, command);
}

}  // namespace commands_test
