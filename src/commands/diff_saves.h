#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --diff A B: the differences from saved game `before` to `after` (each as
// load_named_game takes it), one line each on the session's output. True
// when they differ.
platform::Outcome<bool> diff_saves(PrintSession& session, std::string_view before, std::string_view after);

// --diff SAVE: the differences from the backup of `save` to `save`.
platform::Outcome<bool> diff_with_backup(PrintSession& session, std::string_view save);

}  // namespace commands
