#pragma once

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace editors {

// The "Party     " command of the Edit menu: reads the party's six values
// from the current game into party_values, shows them in the party form
// and, when the form is accepted, writes the six back in place. A file
// whose values cannot be read whole opens no form; a write that does not
// complete is reported.
void party_editor(kit::Kit& kit, data::ProgramState& state);

}  // namespace editors
