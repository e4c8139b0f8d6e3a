#include "editors/character_subscreens.h"

#include "data/program_state.h"
#include "editors/equipment_editor.h"

namespace editors {

CharacterSubscreens program_subscreens(kit::Kit& kit, data::ProgramState& state) {
  CharacterSubscreens subscreens;
  subscreens.equipment = [&kit, &state] { equipment_editor(kit, state.catalogue, state.edit_buffers.equipment_rows); };
  return subscreens;
}

}  // namespace editors
