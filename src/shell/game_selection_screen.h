#pragma once

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace screen {
class StatusWindow;
}

namespace shell {

// Runs the one-field selection form over game_list; an accepted name that
// names a sound saved game becomes the current game. Every refusal is shown
// in a message box and leaves the previous game in force.
void select_game(kit::Kit& kit, data::ProgramState& state);

// The command of "Load  ": select_game, then the status window shows the
// row of game_list that belongs to the current game's file.
void load_command(kit::Kit& kit, data::ProgramState& state, screen::StatusWindow& status);

}  // namespace shell
