#pragma once

#include <cstdint>

namespace term {

// How a terminal shows PC attributes: all sixteen colours, eight colours
// with bold for the bright foregrounds, or the monochrome attributes.
enum class DisplayKind { colours16, colours8, monochrome };

// colours as terminfo gives it (-1 when absent); can_set_colours when the
// entry has a way to set foreground and background.
DisplayKind classify_display(int colours, bool can_set_colours);

// The look of one cell on the terminal. Colours are curses colour numbers,
// or no_colour on a monochrome display.
struct CellStyle {
  static constexpr int no_colour = -1;
  int foreground = no_colour;
  int background = no_colour;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  // The character is not shown: the cell is drawn as a blank.
  bool hidden = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle map_attribute(std::uint8_t pc_attr, DisplayKind kind);

// The curses colour number of a PC colour 0..15 (blue and red, cyan and
// brown trade places; 8..15 are the bright ones).
int curses_colour(int pc_colour);

}  // namespace term
