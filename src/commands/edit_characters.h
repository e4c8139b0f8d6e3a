#pragma once

#include <functional>

#include "commands/session.h"
#include "editors/character_subscreens.h"
#include "platform/outcome.h"

namespace commands {

// The "Characters" command of the Edit menu: shows character current_slot
// of the current game in the character form under a bar of its own ("Edit",
// "Next", "Print", "Main Menu") until "Main Menu" ends it. A refusal before
// the form shows ends the command; a record that cannot be read later is
// shown at once and ends the bar; the file is never written from a stale
// record.
platform::Done edit_characters(Session& session);

// The same with other sub-screens for the form to open, and `print` for
// the bar's "Print" (empty: it does nothing).
platform::Done edit_characters_with(Session& session, const editors::CharacterSubscreens& subscreens,
                                    const std::function<void()>& print = {});

}  // namespace commands
