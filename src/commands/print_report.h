#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --report SAVE: the party report of `save` (see load_named_game), exactly
// what Report writes to a file.
platform::Done print_report(PrintSession& session, std::string_view save);

}  // namespace commands
