#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "kit/form.h"

namespace kit {
namespace {

// Rows the view moves at each turn of the wheel.
constexpr int kWheelRows = 3;

}  // namespace

// A click on a field goes there as the keys would, its checks and hooks
// included, and puts the cursor on the position clicked; one on a line
// given a key is that key; a click anywhere else does nothing. The wheel
// scrolls a grid the cursor is in, or a page taller than the window, the
// cursor moving with the view.
Form::Step Form::mouse(term::Key key) {
  if (key.is(term::keys::click)) {
    for (const ClickKey& click_key : click_keys_) {
      if (click_key.place.contains(key.row(), key.col())) return handle_key(click_key.key);
    }
  }
  if (!has_spot_) return Step::stay;
  if (key.is(term::keys::click)) {
    const std::optional<Spot> spot = spot_at(key.row(), key.col());
    if (!spot) return Step::stay;
    const Rect area = window_->text_area();
    const int pos = key.col() - (area.col + page_col(*spot) - scroll_col_);
    if (*spot == cursor_) {
      pos_ = pos;
      return Step::stay;
    }
    return move_to(*spot, pos);
  }
  const int rows = key.is(term::keys::wheel_up) ? -kWheelRows : kWheelRows;
  if (items_.at(static_cast<std::size_t>(cursor_.item)).grid) return scroll_grid(rows);
  return scroll_page(rows);
}

// Only what the window shows can be clicked: not a grid row scrolled out
// of view, nor a field of the page outside the window.
std::optional<Form::Spot> Form::spot_at(int row, int col) const {
  const Rect area = window_->text_area();
  if (!area.contains(row, col)) return std::nullopt;
  for (const Spot& spot : all_spots()) {
    const Item& item = items_.at(static_cast<std::size_t>(spot.item));
    if (field_at(spot).display_only()) continue;
    if (item.grid && !item.grid->row_visible(spot.row)) continue;
    const int spot_row = area.row + page_row(spot) - scroll_row_;
    const int spot_col = area.col + page_col(spot) - scroll_col_;
    if (row == spot_row && col >= spot_col && col < spot_col + field_at(spot).width()) return spot;
  }
  return std::nullopt;
}

// At the end of the grid the view stays and the cursor goes on to the
// first or last row.
Form::Step Form::scroll_grid(int rows) {
  const Grid& grid = *items_.at(static_cast<std::size_t>(cursor_.item)).grid;
  const int top = std::clamp(grid.top_row() + rows, 0, std::max(0, grid.max_rows() - grid.visible_rows()));
  const int moved = top - grid.top_row();
  const int row = std::clamp(cursor_.row + (moved != 0 ? moved : rows), 0, grid.max_rows() - 1);
  if (row == cursor_.row) return Step::stay;
  return move_to({cursor_.item, row, cursor_.column}, pos_, top);
}

// The field nearest to the place the cursor had on the screen, the first
// made winning a tie; at the end of the page the last (or first) field.
Form::Step Form::scroll_page(int rows) {
  const Rect area = window_->text_area();
  const int page_rows = page_ ? page_->rows : area.rows;
  if (page_rows <= area.rows) return Step::stay;
  const int top = std::clamp(scroll_row_ + rows, 0, page_rows - area.rows);
  const int moved = top - scroll_row_;
  const int wanted_row = page_row(cursor_) + (moved != 0 ? moved : rows);
  std::optional<Spot> target;
  // Rows first, then columns.
  std::pair<int, int> best_distance{INT_MAX, INT_MAX};
  for (int item = 0; item < item_count(); ++item) {
    const Item& entry = items_[static_cast<std::size_t>(item)];
    if (!entry.field || entry.field->display_only()) continue;
    const int row = entry.field->label_row();
    if (row < top || row >= top + area.rows) continue;
    const std::pair<int, int> distance{std::abs(row - wanted_row),
                                       std::abs(entry.field->entry_col() - page_col(cursor_))};
    if (distance < best_distance) {
      best_distance = distance;
      target = Spot{item, 0, 0};
    }
  }
  if (!target || (*target == cursor_ && moved == 0)) return Step::stay;
  if (*target == cursor_) {
    scroll_row_ = top;
    draw_all();
    return Step::stay;
  }
  return move_to(*target, 0, std::nullopt, top);
}

}  // namespace kit
