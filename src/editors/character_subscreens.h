#pragma once

#include <functional>

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace editors {

// The screens the character form opens from the exit hooks of
// "Equipment: ", "Saints: " and "Formula: " when they hold Y. Each runs to
// its end before the call returns and works on the edit buffers. An empty
// member is skipped, so a screen joins the form by being set here.
struct CharacterSubscreens {
  std::function<void()> equipment;
  std::function<void()> saints;
  std::function<void()> formulae;
};

// The program's sub-screens, working on the state's edit buffers.
CharacterSubscreens program_subscreens(kit::Kit& kit, data::ProgramState& state);

}  // namespace editors
