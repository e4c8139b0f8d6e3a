#pragma once

#include <array>
#include <cstdint>

namespace term {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

// One character cell: a code page 437 character and a PC text attribute
// (foreground + 16 x background on colour displays, a monochrome attribute
// otherwise).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend constexpr bool operator==(Cell, Cell) = default;
};

using ScreenImage = std::array<std::array<Cell, screen_cols>, screen_rows>;

enum class CursorShape { hidden, overwrite, insert };

struct CursorState {
  CursorShape shape = CursorShape::overwrite;
  int row = 0;
  int col = 0;
  friend constexpr bool operator==(const CursorState&, const CursorState&) = default;
};

}  // namespace term
