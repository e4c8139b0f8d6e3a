#pragma once

#include "editors/character_subscreens.h"

namespace data {
struct ProgramState;
}

namespace editors {

// The "Characters" command of the Edit menu: shows character current_slot
// of the current game in the character form under a bar of its own ("Edit",
// "Next", "Print", "Main Menu") until "Main Menu" ends it. Failures end the
// command with a message box and leave the file untouched. Gives 0, so the
// Edit menu stays current.
int character_editor(data::ProgramState& state);

// The same with other sub-screens for the form and the bar to open.
int character_editor(data::ProgramState& state, const CharacterSubscreens& subscreens);

}  // namespace editors
