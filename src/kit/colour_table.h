#pragma once

#include <array>
#include <cstdint>

namespace kit {

// The 44 colours that windows, texts, fields and menus name by number. Each
// entry holds a PC text attribute: fg + 16 x bg on a colour display, a
// monochrome attribute (0x07 normal, 0x0F bright, 0x70 reverse, 0x00
// invisible) otherwise.
class ColourTable {
 public:
  static constexpr int size = 44;

  explicit ColourTable(bool colour_display);

  std::uint8_t attr(int colour) const { return entries_.at(colour); }
  bool colour_display() const { return colour_display_; }

  // Names both forms; keeps the one that fits the display.
  void set(int colour, std::uint8_t mono_attr, int foreground, int background);

 private:
  bool colour_display_;
  std::array<std::uint8_t, size> entries_{};
};

}  // namespace kit
