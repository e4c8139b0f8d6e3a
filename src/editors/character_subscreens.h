#pragma once

#include <functional>

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace editors {

// The screens the character editor opens: the first three from the exit
// hooks of "Equipment: ", "Saints: " and "Formula: " when they hold Y, the
// last from the "Print" item of its bar. Each runs to its end before the
// call returns and works on the edit buffers. An empty member is skipped, so
// a screen joins the editor by being set here.
struct CharacterSubscreens {
  std::function<void()> equipment;
  std::function<void()> saints;
  std::function<void()> formulae;
  std::function<void()> print;
};

// The program's sub-screens, working on the state's edit buffers; all but
// "Print", which is a command of its own and is joined by the command that
// opens the editor.
CharacterSubscreens program_subscreens(kit::Kit& kit, data::ProgramState& state);

}  // namespace editors
