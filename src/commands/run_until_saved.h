#pragma once

#include <functional>

#include "platform/outcome.h"

namespace kit {
class Form;
class Kit;
}  // namespace kit

namespace commands {

// Runs the shown `form` until a run is abandoned or an accepted run is
// saved. A `save` that is refused shows its refusal (show_refusal) and runs
// the form again with the edit kept and the cursor where it was, to be saved
// once the cause is mended or dropped with Escape. True when saved.
bool run_until_saved(kit::Kit& kit, kit::Form& form, const std::function<platform::Done()>& save);

}  // namespace commands
