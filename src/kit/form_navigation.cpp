/*
 * Works out where the cursor would go from a given spot without moving it: the searches return a
 * spot, or nothing when there is nowhere to go, and the run code then does the checks, hooks and
 * drawing. Next, previous, first and last follow the order of creation, while the vertical and
 * same-row searches between fields go by place in the page and pass over grids. Inside a grid,
 * moves go by row and column instead.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "kit/form.h"

namespace kit {
namespace {

// A start already outside the grid gives -1 at once, so callers can pass column + 1 or column - 1
// without a range check.
int first_enterable_column(const Grid& grid, int from, int step) {
  for (int column = from; column >= 0 && column < grid.column_count(); column += step) {
    if (!grid.column(column).display_only()) return column;
  }
  return -1;
}

}  // namespace

// Display-only fields and columns are included, so a caller looking for places the cursor may go
// has to filter them. Grid cells come row by row: (0,0), (0,1), then (1,0), (1,1) for two columns.
std::vector<Form::Spot> Form::all_spots() const {
  std::vector<Spot> spots;
  for (int item = 0; item < item_count(); ++item) {
    const Item& entry = items_[static_cast<std::size_t>(item)];
    if (entry.field) {
      spots.push_back({item, 0, 0});
      continue;
    }
    for (int row = 0; row < entry.grid->max_rows(); ++row) {
      for (int column = 0; column < entry.grid->column_count(); ++column) spots.push_back({item, row, column});
    }
  }
  return spots;
}

std::optional<Form::Spot> Form::first_spot_of(int item, bool from_end) const {
  const Item& entry = items_.at(static_cast<std::size_t>(item));
  if (entry.field) {
    if (entry.field->display_only()) return std::nullopt;
    return Spot{item, 0, 0};
  }
  const Grid& grid = *entry.grid;
  const int column =
      from_end ? first_enterable_column(grid, grid.column_count() - 1, -1) : first_enterable_column(grid, 0, 1);
  // A grid whose columns are all display-only is passed over like a display-only field.
  if (column < 0) return std::nullopt;
  return Spot{item, from_end ? grid.max_rows() - 1 : 0, column};
}

std::optional<Form::Spot> Form::first_spot() const {
  for (int item = 0; item < item_count(); ++item) {
    if (auto spot = first_spot_of(item, false)) return spot;
  }
  return std::nullopt;
}

std::optional<Form::Spot> Form::last_spot() const {
  for (int item = item_count() - 1; item >= 0; --item) {
    if (auto spot = first_spot_of(item, true)) return spot;
  }
  return std::nullopt;
}

std::optional<Form::Spot> Form::next_spot(const Spot& from) const {
  const Item& entry = items_.at(static_cast<std::size_t>(from.item));
  if (entry.grid) {
    const Grid& grid = *entry.grid;
    const int column = first_enterable_column(grid, from.column + 1, 1);
    if (column >= 0) return Spot{from.item, from.row, column};
    // The row is used up, so go on at the start of the next one. The grid needs an enterable
    // column here, or the spot returned would have column -1.
    const int first = first_enterable_column(grid, 0, 1);
    if (from.row + 1 < grid.max_rows()) return Spot{from.item, from.row + 1, first};
  }
  for (int item = from.item + 1; item < item_count(); ++item) {
    if (auto spot = first_spot_of(item, false)) return spot;
  }
  return std::nullopt;
}

std::optional<Form::Spot> Form::previous_spot(const Spot& from) const {
  const Item& entry = items_.at(static_cast<std::size_t>(from.item));
  if (entry.grid) {
    const Grid& grid = *entry.grid;
    const int column = first_enterable_column(grid, from.column - 1, -1);
    if (column >= 0) return Spot{from.item, from.row, column};
    const int last = first_enterable_column(grid, grid.column_count() - 1, -1);
    if (from.row > 0) return Spot{from.item, from.row - 1, last};
  }
  for (int item = from.item - 1; item >= 0; --item) {
    // Going backwards enters a grid at its last row and last enterable column, the mirror of
    // next_spot().
    if (auto spot = first_spot_of(item, true)) return spot;
  }
  return std::nullopt;
}

// The field with the least row distance plus column distance on a higher
// (direction -1) or lower (+1) row; the first created wins a tie. With wrap,
// Down from the lowest row goes on from above the top, Up from below the
// bottom.
std::optional<Form::Spot> Form::nearest_vertical(const Spot& from, int direction) const {
  const int from_row = page_row(from), from_col = page_col(from);
  auto search = [&](int origin_row, bool any_row) -> std::optional<Spot> {
    std::optional<Spot> best;
    int best_distance = INT_MAX;
    for (int item = 0; item < item_count(); ++item) {
      const Item& entry = items_[static_cast<std::size_t>(item)];
      if (!entry.field || entry.field->display_only() || item == from.item) continue;
      const int row = entry.field->label_row();
      if (!any_row && (direction < 0 ? row >= origin_row : row <= origin_row)) continue;
      // Rows and columns weigh the same: from row 5, column 10, a field at row 8, column 12
      // (distance 5) beats one at row 6, column 30 (distance 21).
      const int distance = std::abs(row - origin_row) + std::abs(entry.field->entry_col() - from_col);
      if (distance < best_distance) {
        best_distance = distance;
        best = Spot{item, 0, 0};
      }
    }
    return best;
  };
  if (auto spot = search(from_row, false)) return spot;
  if (!(options_ & form_option::wrap)) return std::nullopt;
  // With any_row set, fields on the starting row count too, but the starting field itself never
  // does. INT_MAX / 2 lies below any page row and still leaves room to add the column distance
  // without overflow.
  return search(direction > 0 ? -1 : INT_MAX / 2, true);
}

std::optional<Form::Spot> Form::nearest_on_row(const Spot& from, int direction) const {
  const Item& entry = items_.at(static_cast<std::size_t>(from.item));
  if (entry.grid) {
    // The direction is both the first offset and the step. The search keeps to the row, so at its
    // edge there is no target, even if other items lie beside the grid.
    const int column = first_enterable_column(*entry.grid, from.column + direction, direction);
    if (column < 0) return std::nullopt;
    return Spot{from.item, from.row, column};
  }
  const int from_row = page_row(from), from_col = page_col(from);
  std::optional<Spot> best;
  int best_distance = INT_MAX;
  for (int item = 0; item < item_count(); ++item) {
    const Item& other = items_[static_cast<std::size_t>(item)];
    if (!other.field || other.field->display_only() || item == from.item) continue;
    if (other.field->label_row() != from_row) continue;
    const int col = other.field->entry_col();
    if (direction < 0 ? col >= from_col : col <= from_col) continue;
    if (std::abs(col - from_col) < best_distance) {
      best_distance = std::abs(col - from_col);
      best = Spot{item, 0, 0};
    }
  }
  return best;
}

std::optional<Form::Spot> Form::grid_vertical(const Spot& from, int rows) const {
  const Grid& grid = *items_.at(static_cast<std::size_t>(from.item)).grid;
  // A jump past the end stops at the last row: in 10 rows, 5 down from row 8 gives row 9, and from
  // row 9 gives nothing.
  const int row = std::clamp(from.row + rows, 0, grid.max_rows() - 1);
  if (row == from.row) return std::nullopt;
  return Spot{from.item, row, from.column};
}

// Home or End pressed again and again in a grid: the first (last) column of
// the row, then the top (bottom) row shown, then the first (last) row.
std::optional<Form::Spot> Form::grid_home_end(const Spot& from, bool home, int press) const {
  const Grid& grid = *items_.at(static_cast<std::size_t>(from.item)).grid;
  Spot to = from;
  if (press == 2) {
    to.column = home ? first_enterable_column(grid, 0, 1) : first_enterable_column(grid, grid.column_count() - 1, -1);
  } else if (press == 3) {
    // With top row 5 and 4 rows visible, End goes to row 8; if the grid has only 7 rows, it goes
    // to row 6.
    to.row = home ? grid.top_row() : std::min(grid.top_row() + grid.visible_rows(), grid.max_rows()) - 1;
  } else {
    to.row = home ? 0 : grid.max_rows() - 1;
  }
  if (to == from) return std::nullopt;
  return to;
}

}  // namespace kit
