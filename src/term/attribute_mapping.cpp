#include "term/attribute_mapping.h"

#include <array>

namespace term {
namespace {

// Curses numbers PC black, blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<int, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

// The PC monochrome adapter's reading of an attribute: foreground and
// background equal hide the text, a light background is reverse video, blue
// on black underlines, and bit 3 brightens.
CellStyle monochrome_style(std::uint8_t attr) {
  const int foreground = attr & 0x07, background = (attr >> 4) & 0x07;
  CellStyle style;
  style.bold = (attr & 0x08) != 0;
  if (foreground == background) {
    style.hidden = true;
    style.bold = false;
  } else if (background == 7) {
    style.reverse = true;
  } else if (foreground == 1 && background == 0) {
    style.underline = true;
  }
  return style;
}

}  // namespace

DisplayKind classify_display(int colours, bool can_set_colours) {
  if (!can_set_colours) return DisplayKind::monochrome;
  if (colours >= 16) return DisplayKind::colours16;
  if (colours >= 8) return DisplayKind::colours8;
  return DisplayKind::monochrome;
}

int curses_colour(int pc_colour) { return kCursesColour[pc_colour & 7] + (pc_colour & 8); }

CellStyle map_attribute(std::uint8_t attr, DisplayKind kind) {
  const int foreground = attr & 0x0F, background = attr >> 4;
  switch (kind) {
    case DisplayKind::colours16:
      return {.foreground = curses_colour(foreground), .background = curses_colour(background)};
    case DisplayKind::colours8:
      return {.foreground = curses_colour(foreground & 7),
              .background = curses_colour(background & 7),
              .bold = foreground >= 8};
    case DisplayKind::monochrome: return monochrome_style(attr);
  }
  return {};
}

}  // namespace term
