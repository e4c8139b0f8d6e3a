#pragma once

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace reports {

// The "Xfer  " command: asks for another saved game and copies the current
// party into it: the records of the party members over the destination's
// members one for one, the party block and, when the user says Y, fame and
// fortune. The name accepted stays in selected_file. Everything copied is
// read before anything is written; a destination that is the current game
// under any name, that is not a sound saved game or whose party is too small
// is refused with nothing written.
void transfer_party(kit::Kit& kit, data::ProgramState& state);

}  // namespace reports
