#pragma once

#include <cstdint>
#include <vector>

namespace term {

enum class DisplayKind { colours16, colours8, monochrome };

// How a terminal shows PC attributes, read from its terminfo entry.
struct DisplayCaps {
  DisplayKind kind = DisplayKind::monochrome;
  // With one pair too few for every combination, light grey on black is
  // drawn in colour pair 0, the terminal's own default colours.
  bool light_grey_on_black_in_pair_zero = false;
};

// colours and pairs as terminfo gives them (-1 when absent); can_set_colours
// when the entry has a way to set foreground and background.
DisplayCaps classify_display(int colours, int pairs, bool can_set_colours);

// What ncurses is told to draw one cell with.
struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  // The character is not shown: the cell is drawn as a blank.
  bool hidden = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle map_attribute(std::uint8_t pc_attr, const DisplayCaps& caps);

// The curses colour number of a PC colour 0..15 (blue and red, cyan and
// brown trade places; 8..15 are the bright ones).
int curses_colour(int pc_colour);

struct ColourPair {
  int pair;
  int foreground;
  int background;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The pairs to set up once colours are started, in curses colour numbers;
// pair 0 is never among them.
std::vector<ColourPair> colour_pairs(const DisplayCaps& caps);

}  // namespace term
