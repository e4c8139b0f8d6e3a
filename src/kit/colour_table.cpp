#include "kit/colour_table.h"

namespace kit {
namespace {

struct StartValue {
  int colour;
  std::uint8_t mono;
  int foreground;
  int background;
};

// The table as it stands before the program sets anything.
constexpr StartValue kStartValues[] = {
    {1, 0x07, 3, 0},  {2, 0x70, 0, 3},  {6, 0x70, 15, 4}, {7, 0x70, 15, 1}, {8, 0x07, 0, 7},
    {9, 0x07, 7, 0},  {10, 0x07, 8, 7}, {11, 0x70, 0, 3}, {12, 0x0F, 0, 7}, {14, 0x70, 9, 3},
    {15, 0x0F, 0, 2}, {16, 0x70, 0, 7}, {22, 0x70, 0, 7}, {41, 0x07, 8, 0},
};

}  // namespace

ColourTable::ColourTable(bool colour_display) : colour_display_(colour_display) {
  entries_.fill(0x07);
  for (const auto& start : kStartValues) set(start.colour, start.mono, start.foreground, start.background);
}

void ColourTable::set(int colour, std::uint8_t mono_attr, int foreground, int background) {
  entries_.at(colour) =
      colour_display_ ? static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x0F) << 4)) : mono_attr;
}

}  // namespace kit
