#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/rect.h"

namespace platform {
class TextList;
}  // namespace platform

namespace kit {

class Kit;

// The window of a choice list for a field whose first position is at the
// given screen row and column: below the field in the upper half of the
// screen, above it otherwise, moved left when it would pass the right edge.
Rect choice_list_place(const platform::TextList& list, int field_row, int field_col, int field_width);

// Runs the list over whatever is on the screen; the chosen row, cut or
// blank-padded to the field's width, or nothing on Escape. Typed characters
// move to the first row that begins with all typed so far (without regard
// to case); one that no row continues beeps and is dropped, Backspace drops
// the last one, and a move key starts afresh. The list opens on the first
// row that begins with the field's text (blanks at its end left out), on
// the first row when none does.
std::optional<std::string> run_choice_list(Kit& kit, const platform::TextList& list, int field_row, int field_col,
                                           int field_width, std::string_view field_text = {});

}  // namespace kit
