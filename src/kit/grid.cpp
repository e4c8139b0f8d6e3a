/*
 * Keeps an edit state for every row of every column, visible or not, and moves text between these
 * states and the rows' variables. Scrolling changes only top_row_, so what was typed out of view
 * survives. Loading overwrites a state from its variable; storing goes the other way.
 */
#include "kit/grid.h"

#include <algorithm>

#include "kit/form.h"
#include "kit/kit.h"

namespace kit {

Grid::Grid(Form& form, Rect place, int colour, int max_rows)
    : form_(form), place_(place), colour_(colour), max_rows_(std::max(1, max_rows)) {}

// Columns are held by pointer, so the returned reference stays good as more are added. Rows 0 to
// max_rows_ - 1 load at once, so the binding must already serve them.
Field& Grid::add_column(int col, std::string_view picture, RowBinding binding) {
  const FormDefaults& defaults = form_.kit().form_defaults();
  columns_.push_back(std::make_unique<Field>(0, col, "", col, picture, std::move(binding),
                                             Field::Letters{defaults.yes_letter, defaults.no_letter},
                                             defaults.keep_trailing_blanks));
  states_.emplace_back(static_cast<std::size_t>(max_rows_));
  const int n = column_count() - 1;
  for (int row = 0; row < max_rows_; ++row) state(row, n).load(columns_.back()->load(row));
  return *columns_.back();
}

EditState& Grid::state(int row, int column) {
  return states_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

const EditState& Grid::state(int row, int column) const {
  return states_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
}

void Grid::load_all() {
  for (int column = 0; column < column_count(); ++column) {
    for (int row = 0; row < max_rows_; ++row) state(row, column).load(this->column(column).load(row));
  }
}

// Moves no further than needed: with 5 visible rows from 0, row 7 gives top row 7 - 5 + 1 = 3. The
// clamp keeps the last page full, or stays at 0 when all rows fit.
bool Grid::scroll_to(int row) {
  const int before = top_row_;
  if (row < top_row_) top_row_ = row;
  if (row >= top_row_ + place_.rows) top_row_ = row - place_.rows + 1;
  top_row_ = std::clamp(top_row_, 0, std::max(0, max_rows_ - place_.rows));
  return top_row_ != before;
}

void Grid::redraw_cell(int row, int column) {
  state(row, column).load(this->column(column).load(row));
  form_.draw_spot({form_.item_of(*this), row, column});
}

void Grid::redraw_row(int row) {
  for (int column = 0; column < column_count(); ++column) redraw_cell(row, column);
}

void Grid::store_cell(int row, int column) {
  EditState& cell = state(row, column);
  this->column(column).store(row, cell.text);
  cell.changed = false;
}

}  // namespace kit
