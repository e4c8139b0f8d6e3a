#include "commands/run_until_saved.h"

#include "commands/run_command.h"
#include "kit/form.h"
#include "kit/kit.h"

namespace commands {

bool run_until_saved(kit::Kit& kit, kit::Form& form, const std::function<platform::Done()>& save) {
  // After a refusal the user goes on where F10 was pressed.
  for (kit::FormResult result = form.run(0); result == kit::FormResult::accepted; result = form.resume()) {
    // A first save makes the backup, which takes a while for a large file.
    kit.present();
    const platform::Done saved = save();
    if (saved) return true;
    show_refusal(kit, saved.refusal());
  }
  return false;
}

}  // namespace commands
