#include "editors/run_until_saved.h"

#include "kit/form.h"
#include "kit/kit.h"
#include "screen/boxes.h"

namespace editors {

bool run_until_saved(kit::Kit& kit, kit::Form& form, const std::function<std::optional<std::string>()>& save) {
  // After a refusal the user goes on where F10 was pressed.
  for (kit::FormResult result = form.run(0); result == kit::FormResult::accepted; result = form.resume()) {
    // A first save makes the backup, which takes a while for a large file.
    kit.present();
    const std::optional<std::string> refusal = save();
    if (!refusal) return true;
    screen::message_box(kit, *refusal);
  }
  return false;
}

}  // namespace editors
