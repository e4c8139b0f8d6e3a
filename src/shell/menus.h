#pragma once

#include "kit/menu.h"

namespace commands {
struct Session;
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

// Builds both menus from their tables: the Edit menu, then the message
// line's place, then the main menu. Every command runs through
// commands::run_command; the session and the status window must outlive
// the menus.
void build_menus(ProgramMenus& menus, commands::Session& session, screen::StatusWindow& status);

}  // namespace shell
