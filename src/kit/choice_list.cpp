/*
 * Opens a pop-up list beside a field and gives back the chosen row, sized to replace the field's
 * text; the window's place and first row are worked out before it opens, and it does not touch the
 * field.
 */
#include "kit/choice_list.h"

#include <algorithm>

#include "kit/key_help.h"
#include "kit/list_window.h"
#include "kit/type_ahead.h"
#include "platform/fixed_text.h"
#include "platform/text_list.h"

namespace kit {
namespace {

constexpr std::string_view kChoiceHelp = "Cursor keys scroll, <ENTER> selects and <ESC> exits choice menu";

}  // namespace

// The list stops above the message line, which says how to use it.
Rect choice_list_place(const platform::TextList& list, int field_row, int field_col, int field_width) {
  const int message_row = term::screen_rows - 1;
  const int cols = std::min(std::max(list.row_width(), field_width) + 2, term::screen_cols);
  const bool below = field_row < term::screen_rows / 2;
  const int room = below ? message_row - (field_row + 1) : field_row;
  // Two rows go to the border, and a longer list is cut to the room. With 25 screen rows, field
  // row 5 and 30 names, 18 rows start at row 6 and end just above message row 24.
  const int rows = std::min(list.size() + 2, room);
  const int row = below ? field_row + 1 : field_row - rows;
  const int col = std::max(0, std::min(field_col, term::screen_cols - cols));
  return {row, col, rows, cols};
}

std::optional<std::string> run_choice_list(Kit& kit, const platform::TextList& list, int field_row, int field_col,
                                           int field_width, std::string_view field_text) {
  const std::string_view shown = platform::without_trailing_blanks(field_text);
  const int first_row = shown.empty() ? 0 : TypeAhead(list).first_row_beginning(shown).value_or(0);
  ListWindow window(kit, list, choice_list_place(list, field_row, field_col, field_width), first_row);
  const std::optional<int> chosen = window.run(kChoiceHelp, choice_list_key_help());
  if (!chosen) return std::nullopt;
  // A negative width counts as 0, since the cast would make it a huge size.
  return platform::blank_padded(list.row(*chosen), static_cast<std::size_t>(std::max(0, field_width)));
}

}  // namespace kit
