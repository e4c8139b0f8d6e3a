#pragma once

#include <array>
#include <cstdint>

namespace kit {

// The sixteen colours of the PC text screen, by their numbers.
enum class PcColour : std::uint8_t {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  light_grey,
  dark_grey,
  light_blue,
  light_green,
  light_cyan,
  light_red,
  light_magenta,
  yellow,
  white,
};

// The attributes of a monochrome screen.
namespace mono {
inline constexpr std::uint8_t invisible = 0x00;
inline constexpr std::uint8_t normal = 0x07;
inline constexpr std::uint8_t bright = 0x0F;
inline constexpr std::uint8_t reverse = 0x70;
}  // namespace mono

// What setting an entry names: both forms, so that it fits either display.
struct ColourValue {
  std::uint8_t monochrome;
  PcColour foreground;
  PcColour background;
};

// The 44 colours that windows, texts, fields and menus name by number. Each
// entry holds a PC text attribute: fg + 16 x bg on a colour display, a
// monochrome attribute otherwise.
class ColourTable {
 public:
  static constexpr int size = 44;

  explicit ColourTable(bool colour_display);

  std::uint8_t attr(int colour) const { return entries_.at(colour); }
  bool colour_display() const { return colour_display_; }

  // Keeps the form that fits the display.
  void set(int colour, ColourValue value);

 private:
  bool colour_display_;
  std::array<std::uint8_t, size> entries_{};
};

}  // namespace kit
