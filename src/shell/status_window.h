#pragma once

namespace shell {

struct ProgramState;

// (Re)opens the "Current Adventure" window on rows 18-20 with the current
// display_line centred in it.
void show_status(ProgramState& state);

}  // namespace shell
