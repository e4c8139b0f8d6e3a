#pragma once

#include "kit/colour_roles.h"

namespace screen::colour {

// The colour table entries the program's own screens name. Two of them are
// the kit's: a message box looks like a field error, and the pop-ups like the
// message line.

// The character, party, game selection and transfer forms with their titles,
// the character editor's menu bar, and the backdrop.
inline constexpr int form = 1;
// Prompt and banner boxes, the main menu and the Edit menu.
inline constexpr int box = 2;
inline constexpr int message_box = kit::colour::error_line;
// The status window, the title box, the pop-up forms and their titles.
inline constexpr int pop_up = kit::colour::message_line;
inline constexpr int save_hint = 22;

}  // namespace screen::colour
