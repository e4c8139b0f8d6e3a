#pragma once

#include "kit/menu.h"

namespace data {
struct ProgramState;
}

namespace platform {
class Printer;
}

namespace screen {
class StatusWindow;
}

namespace shell {

// The main menu at row 9, column 35 and the Edit menu hanging below its
// "Edit  " item. The Edit menu is built first, as the main menu refers to it.
struct ProgramMenus {
  explicit ProgramMenus(kit::Kit& kit);
  kit::Menu edit_menu;
  kit::Menu main_menu;
};

// Builds both menus: the Edit menu, then the message line's place, then the
// main menu.
void build_menus(ProgramMenus& menus, kit::Kit& kit, data::ProgramState& state, screen::StatusWindow& status,
                 platform::Printer& printer);

}  // namespace shell
