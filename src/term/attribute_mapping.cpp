#include "term/attribute_mapping.h"

#include <array>

namespace term {
namespace {

constexpr int combinations_16 = 16 * 16;
constexpr int combinations_8 = 8 * 8;

// Curses numbers PC black, blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<int, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

int colour_count(DisplayKind kind) { return kind == DisplayKind::colours16 ? 16 : 8; }

// Numbers the fg/bg combinations so that light grey on black comes first.
int combination(int foreground, int background, int colours) { return (foreground ^ 7) + colours * background; }

int pair_of(int foreground, int background, const DisplayCaps& caps) {
  const int index = combination(foreground, background, colour_count(caps.kind));
  return caps.light_grey_on_black_in_pair_zero ? index : index + 1;
}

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

DisplayCaps classify_display(int colours, int pairs, bool can_set_colours) {
  if (!can_set_colours) return {};
  if (colours >= 16 && pairs >= combinations_16) return {DisplayKind::colours16, pairs == combinations_16};
  if (colours >= 8 && pairs >= combinations_8 - 1) return {DisplayKind::colours8, pairs < combinations_8 + 1};
  return {};
}

int curses_colour(int pc_colour) { return kCursesColour[pc_colour & 7] + (pc_colour & 8); }

CellStyle map_attribute(std::uint8_t attr, const DisplayCaps& caps) {
  const int foreground = attr & 0x0F, background = attr >> 4;
  switch (caps.kind) {
    case DisplayKind::colours16: return {.pair = pair_of(foreground, background, caps)};
    case DisplayKind::colours8: return {.pair = pair_of(foreground & 7, background & 7, caps), .bold = foreground >= 8};
    case DisplayKind::monochrome: return monochrome_style(attr);
  }
  return {};
}

std::vector<ColourPair> colour_pairs(const DisplayCaps& caps) {
  if (caps.kind == DisplayKind::monochrome) return {};
  const int colours = colour_count(caps.kind);
  std::vector<ColourPair> pairs;
  for (int background = 0; background < colours; ++background) {
    for (int foreground = 0; foreground < colours; ++foreground) {
      const int pair = pair_of(foreground, background, caps);
      if (pair != 0) pairs.push_back({pair, curses_colour(foreground), curses_colour(background)});
    }
  }
  return pairs;
}

}  // namespace term
