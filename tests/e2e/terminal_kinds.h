#pragma once

#include <string_view>

#include "e2e/styled_screen.h"

namespace e2e {

// The colour roles the tests look at, by their PC colours.
enum class ColourRole {
  window,    // bright white on blue
  shadow,    // dark grey on black
  backdrop,  // cyan on black
  menu,      // black on cyan
};

// How tmux shows a role under a terminal type: sixteen colours
// (tmux-256color), eight with bold for the bright foregrounds (screen), or
// monochrome attributes only (vt100). Throws for a type it does not know.
CellLook expected_look(ColourRole role, std::string_view term);

// vt100 has no alternate screen, so what the program drew stays on the
// normal screen after it ends, and no way to hide the cursor.
bool has_alternate_screen(std::string_view term);
bool can_hide_cursor(std::string_view term);
// The program takes the mouse where the terminal type names its reports.
bool reports_mouse(std::string_view term);

}  // namespace e2e
