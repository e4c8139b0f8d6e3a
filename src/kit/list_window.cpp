/*
 * Lets the user pick a row of a text list in a framed window. The run loop draws, reads one key
 * and changes only the current row and the wished top row; draw then forces the top row into range
 * and repaints what differs from the last drawing. Keys can therefore move top_ past either end
 * without checks of their own. Position and typed letters live in the object, so a second run goes
 * on where the first stopped.
 */
#include "kit/list_window.h"

#include <algorithm>
#include <string>

#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "kit/picture.h"
#include "platform/fixed_text.h"
#include "platform/text_list.h"

namespace kit {
namespace {

// Rows the list moves at each turn of the wheel.
constexpr int kWheelRows = 3;

}  // namespace

// The list is held by reference and must outlive the window. Two of the place's rows go to the
// border, and at least one row counts as visible. A first_row out of range is moved to the nearest
// row.
ListWindow::ListWindow(Kit& kit, const platform::TextList& list, Rect place, int first_row, std::string_view title)
    : kit_(kit),
      list_(list),
      place_(place),
      window_(kit, place, colour::choice, Border::single),
      cursor_(kit.cursor()),
      type_ahead_(list),
      visible_(std::max(1, place.rows - 2)),
      current_(std::clamp(first_row, 0, std::max(0, list.size() - 1))) {
  window_.set_title(title);
  window_.show();
  kit_.hide_cursor();
}

ListWindow::~ListWindow() {
  window_.hide();
  kit_.place_cursor(cursor_.row, cursor_.col, cursor_.shape);
}

std::optional<int> ListWindow::run(std::string_view help_line, const std::vector<KeyHelpRow>& key_help) {
  kit_.message_line().show(help_line, colour::message_line);
  const int inner = place_.cols - 2, last = list_.size() - 1;
  for (;;) {
    draw();
    const term::Key key = kit_.read_key();
    if (key == help_key) {
      show_key_help(kit_, key_help, {std::string(alt_digits_note)});
      continue;
    }
    namespace k = term::keys;
    const bool moves = key == k::up || key == k::down || key == k::pg_up || key == k::pg_dn || key == k::home ||
                       key == k::end || key.is(k::wheel_up) || key.is(k::wheel_down);
    // A move ends the search, so the next letter typed starts a new one from its first character.
    if (moves) type_ahead_.clear();
    if (key.is(k::click)) {
      // A row clicked is taken; a click beside the rows does nothing.
      const Rect rows_shown{place_.row + 1, place_.col + 1, std::min(visible_, list_.size() - top_), inner};
      // The area ends with the last list row, so blank lines below a short list take no click.
      // With rows_shown.row 5 and top_ 10, a click on screen row 7 takes row 12.
      if (rows_shown.contains(key.row(), key.col())) {
        current_ = top_ + key.row() - rows_shown.row;
        // The return skips the draw at the head of the loop, so the row taken is lit here.
        draw();
        return current_;
      }
    } else if (key.is(k::wheel_up) || key.is(k::wheel_down)) {
      // The rows shown move, and the current row with them.
      const int rows = key.is(k::wheel_up) ? -kWheelRows : kWheelRows;
      current_ = std::clamp(current_ + rows, 0, last);
      top_ += rows;
    } else if (key == k::up) {
      current_ = std::max(0, current_ - 1);
    } else if (key == k::down) {
      current_ = std::min(last, current_ + 1);
    } else if (key == k::pg_up) {
      current_ = std::max(0, current_ - visible_);
      top_ -= visible_;
    } else if (key == k::pg_dn) {
      current_ = std::min(last, current_ + visible_);
      // Moving the view by the same amount keeps the current row at its height in the window: with
      // 5 visible rows, top 0 and current 2 become 5 and 7.
      top_ += visible_;
    } else if (key == k::home) {
      current_ = 0;
    } else if (key == k::end) {
      current_ = last;
    } else if (key == k::enter) {
      return current_;
    } else if (key == k::escape) {
      return std::nullopt;
    } else if (key == k::backspace && !type_ahead_.empty()) {
      if (const std::optional<int> row = type_ahead_.back()) current_ = *row;
    } else if (const auto typed = picture_accepts('X', key.character())) {
      if (const std::optional<int> row = type_ahead_.type(*typed)) {
        current_ = *row;
      } else {
        kit_.refuse();
      }
    } else {
      kit_.refuse();
    }
  }
}

// Only the rows that changed are drawn again.
void ListWindow::draw() {
  // The view first stops at the last full page, then gives way to keep the current row in it. With
  // 20 rows, 5 visible, top_ 3 and current_ 12, the allowed range is 8 to 12, so top_ becomes 8.
  // The lower bound cannot pass the upper, as visible_ is at least 1.
  top_ = std::clamp(std::min(top_, std::max(0, list_.size() - visible_)), std::max(0, current_ - visible_ + 1),
                    std::max(0, current_));
  if (top_ != drawn_top_) {
    for (int r = 0; r < visible_; ++r) draw_row(r, top_ + r, top_ + r == current_);
  } else if (current_ != drawn_current_) {
    // The view has not moved, so the row lit before is still inside the window. The first draw
    // does not come here, because drawn_top_ starts at -1.
    draw_row(drawn_current_ - top_, drawn_current_, false);
    draw_row(current_ - top_, current_, true);
  }
  drawn_top_ = top_;
  drawn_current_ = current_;
}

// One row of the list across the window, blank-padded, without a string of
// its own.
void ListWindow::draw_row(int r, int row, bool current) {
  static const std::string blanks(term::screen_cols, ' ');
  const int width = place_.cols - 2;
  const int colour = current ? colour::current_choice : colour::choice;
  const std::string_view text = platform::cut_to(list_.row(row), static_cast<std::size_t>(std::max(0, width)));
  const int length = static_cast<int>(text.size());
  window_.write(r, 0, text, colour);
  // The blanks wipe what a longer row left behind and carry the colour to the border: a text of 7
  // in a width of 20 is followed by 13.
  window_.write(r, length, std::string_view(blanks).substr(0, static_cast<std::size_t>(std::max(0, width - length))),
                colour);
}

}  // namespace kit
