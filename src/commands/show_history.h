#pragma once

#include "commands/session.h"
#include "platform/outcome.h"

namespace commands {

// F9 at the main menu: the History window over the kept backups of the
// current game, each with how it differs from the game as it is now. A row
// chosen and confirmed is put back through the one write path, over the
// game only as it was when the window opened, and the game is loaded
// again. Opening, moving in and closing the window write nothing.
platform::Done show_history(Session& session);

}  // namespace commands
