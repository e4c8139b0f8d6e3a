#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// How tmux shows one cell. Colours are palette numbers 0..255 (8..15 the
// bright ones), direct colours as rgb() makes them, or default_colour.
struct CellLook {
  static constexpr int default_colour = -1;
  static constexpr int direct_colour = 1 << 24;
  static constexpr int rgb(int value) { return direct_colour | value; }
  int foreground = default_colour;
  int background = default_colour;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

struct StyledCell {
  std::string glyph;  // UTF-8
  CellLook look;
};

// The cells of a capture-pane -e; tmux writes only changes of style, which
// carry on from one line to the next, and characters of the terminal's
// line-drawing set as they show.
class StyledScreen {
 public:
  explicit StyledScreen(std::string_view styled_capture);

  // A blank default cell for a position past the end of its line.
  StyledCell cell(int row, int col) const;
  int rows() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<std::vector<StyledCell>> rows_;
};

std::string describe(const CellLook& look);

}  // namespace e2e
