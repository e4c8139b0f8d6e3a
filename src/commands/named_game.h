#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// Reads the catalogue and makes `save` the current game, as Load would.
// `save` is a file name in SAVES/, matched as the game selection matches
// it, or a path, which names its own directory.
platform::Done load_named_game(PrintSession& session, std::string_view save);

}  // namespace commands
