/*
 * Ties the character editor's sub-screens to the program's catalogue and edit buffers.
 */
#include "editors/character_subscreens.h"

#include "data/program_state.h"
#include "editors/equipment_editor.h"
#include "editors/known_list.h"

namespace editors {

CharacterSubscreens program_subscreens(kit::Kit& kit, data::ProgramState& state) {
  CharacterSubscreens subscreens;
  // The lambdas hold references, so the kit and the state must outlive the returned struct and
  // every copy of it.
  subscreens.equipment = [&kit, &state] { equipment_editor(kit, state.catalogue, state.edit_buffers.equipment_rows); };
  subscreens.saints = [&kit, &state] { run_known_list(kit, state.catalogue, state.edit_buffers, saints_list); };
  subscreens.formulae = [&kit, &state] { run_known_list(kit, state.catalogue, state.edit_buffers, formulae_list); };
  return subscreens;
}

}  // namespace editors
