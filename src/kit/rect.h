#pragma once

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

}  // namespace kit
