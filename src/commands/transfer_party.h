#pragma once

#include "commands/session.h"
#include "platform/outcome.h"

namespace commands {

// The "Xfer  " command: asks for another saved game and copies the current
// party into it: the records of the party members over the destination's
// members one for one, the party block and, when the user says Y, fame and
// fortune. The name accepted stays in selected_file. Everything copied is
// read before anything is written; a destination that is the current game
// under any name, that is not a sound saved game or whose party is too small
// is refused with nothing written.
platform::Done transfer_party(Session& session);

}  // namespace commands
