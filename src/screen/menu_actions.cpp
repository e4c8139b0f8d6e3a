/*
 * Menu item actions that do nothing but say how many levels close.
 */
#include "screen/menu_actions.h"

#include "kit/menu.h"

namespace screen {

kit::MenuResult leave_menu(kit::Menu&) { return kit::MenuResult::close_all(); }

kit::MenuResult return_to_main(kit::Menu&) { return kit::MenuResult::close_levels(1); }

}  // namespace screen
