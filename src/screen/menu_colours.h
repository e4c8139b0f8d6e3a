#pragma once

namespace kit {
class ColourTable;
}

namespace screen {

// The menu item colours while the character editor's bar runs, and back.
void bar_menu_colours(kit::ColourTable& colours);
void standard_menu_colours(kit::ColourTable& colours);

}  // namespace screen
