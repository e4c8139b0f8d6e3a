#pragma once

#include "commands/session.h"
#include "platform/outcome.h"

namespace commands {

// The "Party     " command of the Edit menu: reads the party's six values
// from the current game into party_values, shows them in the party form
// and, when the form is accepted, writes the six back in place. A file
// whose values cannot be read whole opens no form; a write that does not
// complete is reported and the form stays open with the edit kept.
platform::Done edit_party(Session& session);

}  // namespace commands
