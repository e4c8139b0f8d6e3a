#pragma once

#include "kit/menu.h"

namespace screen {

// Ends the menu that runs it and every menu above it: "Quit  " of the main
// menu, and "Main Menu" of the character editor's bar, which runs as a
// top-level menu of its own.
kit::MenuResult leave_menu(kit::Menu& menu);

// Closes the Edit menu, so that the main menu is current again.
kit::MenuResult return_to_main(kit::Menu& menu);

}  // namespace screen
