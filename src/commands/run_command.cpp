/*
 * Runs a command and shows its refusal, if it gives one, in a message box; a command that is done
 * shows nothing here.
 */
#include "commands/run_command.h"

#include "screen/boxes.h"

namespace commands {

void show_refusal(kit::Kit& kit, const platform::Refusal& refusal) { screen::message_box(kit, refusal.message); }

void run_command(Session& session, const Command& command) {
  if (const platform::Done done = command(session); !done) show_refusal(session.kit, done.refusal());
}

}  // namespace commands
