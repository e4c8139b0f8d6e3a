#include "kit/choice_list.h"

#include <algorithm>

#include "kit/colour_roles.h"
#include "kit/key_help.h"
#include "kit/kit.h"
#include "kit/picture.h"
#include "kit/type_ahead.h"
#include "kit/window.h"
#include "platform/fixed_text.h"
#include "platform/text_list.h"

namespace kit {
namespace {

// Rows the list moves at each turn of the wheel.
constexpr int kWheelRows = 3;
constexpr std::string_view kChoiceHelp = "Cursor keys scroll, <ENTER> selects and <ESC> exits choice menu";

std::string fitted(std::string_view text, int width) {
  return platform::blank_padded(text, static_cast<std::size_t>(std::max(0, width)));
}

// One row of the list across the window, blank-padded, without a string of
// its own.
void draw_row(Window& window, const platform::TextList& list, int r, int row, int width, bool current) {
  static const std::string blanks(term::screen_cols, ' ');
  const int colour = current ? colour::current_choice : colour::choice;
  const std::string_view text = platform::cut_to(list.row(row), static_cast<std::size_t>(std::max(0, width)));
  const int length = static_cast<int>(text.size());
  window.write(r, 0, text, colour);
  window.write(r, length, std::string_view(blanks).substr(0, static_cast<std::size_t>(std::max(0, width - length))),
               colour);
}

}  // namespace

// The list stops above the message line, which says how to use it.
Rect choice_list_place(const platform::TextList& list, int field_row, int field_col, int field_width) {
  const int message_row = term::screen_rows - 1;
  const int cols = std::min(std::max(list.row_width(), field_width) + 2, term::screen_cols);
  const bool below = field_row < term::screen_rows / 2;
  const int room = below ? message_row - (field_row + 1) : field_row;
  const int rows = std::min(list.size() + 2, room);
  const int row = below ? field_row + 1 : field_row - rows;
  const int col = std::max(0, std::min(field_col, term::screen_cols - cols));
  return {row, col, rows, cols};
}

std::optional<std::string> run_choice_list(Kit& kit, const platform::TextList& list, int field_row, int field_col,
                                           int field_width, std::string_view field_text) {
  const Rect place = choice_list_place(list, field_row, field_col, field_width);
  Window window(kit, place, colour::choice, Border::single);
  window.show();
  const term::CursorState cursor = kit.cursor();
  kit.hide_cursor();
  kit.message_line().show(kChoiceHelp, colour::message_line);
  const int visible = std::max(1, place.rows - 2), inner = place.cols - 2, last = list.size() - 1;
  TypeAhead type_ahead(list);
  const std::string_view shown = platform::without_trailing_blanks(field_text);
  int current = shown.empty() ? 0 : type_ahead.first_row_beginning(shown).value_or(0), top = 0;
  // What the window shows: the rows from drawn_top, drawn_current lit.
  int drawn_top = -1, drawn_current = -1;
  std::optional<std::string> chosen;
  for (bool open = true; open;) {
    top = std::clamp(std::min(top, std::max(0, list.size() - visible)), std::max(0, current - visible + 1), current);
    if (top != drawn_top) {
      for (int r = 0; r < visible; ++r) draw_row(window, list, r, top + r, inner, top + r == current);
    } else if (current != drawn_current) {
      draw_row(window, list, drawn_current - top, drawn_current, inner, false);
      draw_row(window, list, current - top, current, inner, true);
    }
    drawn_top = top;
    drawn_current = current;
    const term::Key key = kit.read_key();
    if (key == help_key) {
      show_key_help(kit, choice_list_key_help(), {std::string(alt_digits_note)});
      continue;
    }
    namespace k = term::keys;
    const bool moves = key == k::up || key == k::down || key == k::pg_up || key == k::pg_dn || key == k::home ||
                       key == k::end || key.is(k::wheel_up) || key.is(k::wheel_down);
    if (moves) type_ahead.clear();
    if (key.is(k::click)) {
      // A row clicked is taken; a click beside the rows does nothing.
      const Rect rows_shown{place.row + 1, place.col + 1, std::min(visible, list.size() - top), inner};
      if (rows_shown.contains(key.row(), key.col())) {
        chosen = fitted(list.row(top + key.row() - rows_shown.row), field_width);
        open = false;
      }
    } else if (key.is(k::wheel_up) || key.is(k::wheel_down)) {
      // The rows shown move, and the current row with them.
      const int rows = key.is(k::wheel_up) ? -kWheelRows : kWheelRows;
      current = std::clamp(current + rows, 0, last);
      top += rows;
    } else if (key == k::up) {
      current = std::max(0, current - 1);
    } else if (key == k::down) {
      current = std::min(last, current + 1);
    } else if (key == k::pg_up) {
      current = std::max(0, current - visible);
      top -= visible;
    } else if (key == k::pg_dn) {
      current = std::min(last, current + visible);
      top += visible;
    } else if (key == k::home) {
      current = 0;
    } else if (key == k::end) {
      current = last;
    } else if (key == k::enter) {
      chosen = fitted(list.row(current), field_width);
      open = false;
    } else if (key == k::escape) {
      open = false;
    } else if (key == k::backspace && !type_ahead.empty()) {
      if (const std::optional<int> row = type_ahead.back()) current = *row;
    } else if (const auto typed = picture_accepts('X', key.character())) {
      if (const std::optional<int> row = type_ahead.type(*typed)) {
        current = *row;
      } else {
        kit.refuse();
      }
    } else {
      kit.refuse();
    }
  }
  window.hide();
  kit.place_cursor(cursor.row, cursor.col, cursor.shape);
  return chosen;
}

}  // namespace kit
