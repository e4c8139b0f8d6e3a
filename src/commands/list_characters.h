#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --list SAVE: the characters of the saved game `save` (see
// load_named_game), one a line in slot order: the slot, the name and the
// nickname in columns, and the place in the party ("party member 2 of 3")
// or "not in the party". UTF-8, as the sheets.
platform::Done list_characters(PrintSession& session, std::string_view save);

}  // namespace commands
