#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kit {
class Form;
class Kit;
}  // namespace kit

namespace editors {

// Runs the shown `form` until a run is abandoned or an accepted run is
// saved. `save` gives nothing once the edit is written, otherwise why not;
// a save that fails says why in a message box and runs the form again with
// the edit kept and the cursor where it was, to be saved once the cause is
// mended or dropped with Escape. True when saved.
bool run_until_saved(kit::Kit& kit, kit::Form& form, const std::function<std::optional<std::string>()>& save);

}  // namespace editors
