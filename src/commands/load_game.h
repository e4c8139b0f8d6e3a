#pragma once

#include "commands/session.h"
#include "platform/outcome.h"

namespace commands {

// "Load  " of the main menu: the one-field selection form over game_list;
// an accepted name that names a sound saved game becomes the current game,
// with the row of game_list that belongs to its file as the display line.
// Abandoned or refused, the previous game stays in force.
platform::Done load_game(Session& session);

}  // namespace commands
