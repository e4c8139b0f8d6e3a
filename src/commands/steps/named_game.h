#pragma once

#include <string>
#include <string_view>

#include "commands/print_session.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

// The first step of every command of the command line that works on a
// saved game: find the game it names, deal with its journal as the start
// does (a save cut short is put back, and standard error says so; a
// journal that is not applied refuses the command), and open it.
namespace commands {

// The path `save` names: a path its own, a plain name one in SAVES/ under
// its spelling on disk (see data::saved_game_path). The game need not be
// sound: a damaged one is what a backup is put back for. A save that is not
// there is refused with the folder looked in and the saves it holds. A
// path into a SAVES folder, with no game directory named, makes the game
// above that folder the session's (see PrintSession).
platform::Outcome<std::string> named_game_path(PrintSession& session, std::string_view save);

// Reads the catalogue and makes `save` the current game, as Load would.
// `save` is a file name in SAVES/, matched as the game selection matches
// it, or a path, which names its own directory (and, in a SAVES folder, its
// own game, as named_game_path). A missing catalogue is refused with
// data::no_catalogue_text, a missing save as named_game_path.
platform::Done load_named_game(PrintSession& session, std::string_view save);

// load_named_game, then the current game opened: read only, or for writing
// as the one write path opens a saved game.
platform::Outcome<platform::BinaryFile> open_named_game(PrintSession& session, std::string_view save,
                                                        platform::FileMode mode);

}  // namespace commands
