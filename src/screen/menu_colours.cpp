/*
 * Both functions write entries 11, 12 and 14, so either one fully replaces what the other set.
 */
#include "screen/menu_colours.h"

#include "kit/colour_table.h"

namespace screen {

void bar_menu_colours(kit::ColourTable& colours) {
  colours.set(11, 0x07, 1, 7);
  colours.set(12, 0x70, 0, 3);
  colours.set(14, 0x0F, 11, 7);
}

void standard_menu_colours(kit::ColourTable& colours) {
  colours.set(12, 0x07, 0, 7);
  colours.set(11, 0x70, 0, 3);
  colours.set(14, 0x70, 9, 3);
}

}  // namespace screen
