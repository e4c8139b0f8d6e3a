#pragma once

#include <string>
#include <string_view>

#include "commands/print_session.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

// The first step of every command of the command line that works on a
// saved game: find the game it names and open it.
namespace commands {

// The path `save` names: a path its own, a plain name one in SAVES/ under
// its spelling on disk (see data::saved_game_path). The game need not be
// sound: a damaged one is what a backup is put back for.
platform::Outcome<std::string> named_game_path(const PrintSession& session, std::string_view save);

// Reads the catalogue and makes `save` the current game, as Load would.
// `save` is a file name in SAVES/, matched as the game selection matches
// it, or a path, which names its own directory.
platform::Done load_named_game(PrintSession& session, std::string_view save);

// load_named_game, then the current game opened: read only, or for writing
// as the one write path opens a saved game.
platform::Outcome<platform::BinaryFile> open_named_game(PrintSession& session, std::string_view save,
                                                        platform::FileMode mode);

}  // namespace commands
