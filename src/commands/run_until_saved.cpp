#include "commands/run_until_saved.h"

#include "commands/run_command.h"
#include "kit/form.h"

namespace commands {

bool run_until_saved(kit::Kit& kit, kit::Form& form, const std::function<platform::Done()>& save) {
  while (form.run(0) == kit::FormResult::accepted) {
    const platform::Done saved = save();
    if (saved) return true;
    show_refusal(kit, saved.refusal());
  }
  return false;
}

}  // namespace commands
