#pragma once

namespace kit {
class Menu;
}

namespace shell {

struct ProgramState;

// Runs the one-field selection form over game_list; an accepted name that
// names a sound saved game becomes the current game. Every refusal is shown
// in a message box and leaves the previous game in force.
void select_game(ProgramState& state);

// The action of "Load  ": select_game, then the status window shows the
// row of game_list that belongs to selected_file.
int load_command(ProgramState& state, kit::Menu& menu);

}  // namespace shell
