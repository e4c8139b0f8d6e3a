#pragma once

#include <string>
#include <string_view>

#include "commands/session.h"
#include "data/current_game.h"
#include "platform/binary_file.h"

namespace screen {
class StatusWindow;
}

// What the program does when files in the saves folder changed while it
// runs: another program (the game) may have written the loaded game.
namespace commands {

enum class GameNews {
  none,          // the loaded game is as this program last knew it
  loaded_again,  // another program changed it; read again
  gone,          // deleted or renamed away
  unreadable,    // changed into something that is no whole saved game
};

struct Followed {
  GameNews news = GameNews::none;
  // What the message line says of it.
  std::string notice;
};

// Looks at the loaded game's file; when another program changed it, loads
// it again as Load would (its party, the lock on a new file, the status
// window's line, the copy of the file). A game that is gone or unreadable
// stays loaded as it was: its saves are refused as before.
Followed follow_loaded_game(data::ProgramState& state);

// A screen with `file` open over the loaded game, once it was loaded again:
// `file` becomes the file by that name now when another took its place
// (the game wrote a new one and renamed it over the old).
void follow_file(const data::CurrentGame& game, platform::BinaryFile& file);

// Says `text` on the message line until the next key.
void show_notice(kit::Kit& kit, std::string_view text);

// The answer of the menus and every screen without an edit of its own:
// follows the loaded game, shows its line in `status`, and says so; true
// when there was news.
bool follow_and_tell(Session& session, screen::StatusWindow& status);

// What a screen with an edit open says when the game changed under it.
std::string edit_kept_text(std::string_view file_name);

}  // namespace commands
