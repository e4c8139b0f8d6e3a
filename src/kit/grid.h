#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kit/edit_state.h"
#include "kit/field.h"
#include "kit/rect.h"

namespace kit {

class Form;

// A scrolling block of rows inside a form, each row one record of an array.
// Its columns are fields without labels; a column's binding gives the
// variable for each row, for instance
//   grid.add_column(0, "XXX", [&](int row) { return bind_text(records[row].name); });
// The grid keeps what was typed into every row, also rows scrolled out of
// view, until the form run ends.
class Grid {
 public:
  // place: text-area row and column of the grid and its visible rows and
  // columns.
  Grid(Form& form, Rect place, int colour, int max_rows);
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  // col is the column's first position inside the grid.
  Field& add_column(int col, std::string_view picture, RowBinding binding);
  Field& column(int n) { return *columns_.at(static_cast<std::size_t>(n)); }
  const Field& column(int n) const { return *columns_.at(static_cast<std::size_t>(n)); }
  int column_count() const { return static_cast<int>(columns_.size()); }

  int max_rows() const { return max_rows_; }
  int visible_rows() const { return place_.rows; }
  const Rect& place() const { return place_; }
  int colour() const { return colour_; }
  int top_row() const { return top_row_; }
  int current_row() const { return current_row_; }
  int current_column() const { return current_column_; }

  // Loads one cell afresh from its row's variable (its changed flag clears)
  // and draws it; for hooks that changed the bound record.
  void redraw_cell(int row, int column);
  void redraw_row(int row);
  // Stores what the cell shows into its row's variable.
  void store_cell(int row, int column);

 private:
  friend class Form;

  EditState& state(int row, int column);
  const EditState& state(int row, int column) const;
  void load_all();
  bool row_visible(int row) const { return row >= top_row_ && row < top_row_ + place_.rows; }
  // Scrolls so that the row is visible; true when the view moved.
  bool scroll_to(int row);

  Form& form_;
  Rect place_;
  int colour_;
  int max_rows_;
  std::vector<std::unique_ptr<Field>> columns_;
  std::vector<std::vector<EditState>> states_;  // per column, per row
  int top_row_ = 0;
  int current_row_ = 0;
  int current_column_ = 0;
};

}  // namespace kit
