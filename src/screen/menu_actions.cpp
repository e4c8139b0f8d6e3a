#include "screen/menu_actions.h"

#include "kit/menu.h"

namespace screen {

int leave_menu(kit::Menu&) { return kit::kCloseAll; }

int return_to_main(kit::Menu&) { return 1; }

}  // namespace screen
