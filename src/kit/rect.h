#pragma once

#include <array>

namespace kit {

// An outer rectangle on the screen: top row, left column, rows, columns.
struct Rect {
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;

  int bottom() const { return row + rows - 1; }
  int right() const { return col + cols - 1; }
  bool contains(int r, int c) const { return r >= row && r <= bottom() && c >= col && c <= right(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The two bands of the drop shadow a window at `r` casts: two columns right
// of it from one row below its top down to one row below its bottom, and
// one row below it from two columns right of its left edge to its right.
inline std::array<Rect, 2> shadow_bands(const Rect& r) {
  return {Rect{r.row + 1, r.right() + 1, r.rows, 2}, Rect{r.bottom() + 1, r.col + 2, 1, r.cols - 2}};
}

}  // namespace kit
