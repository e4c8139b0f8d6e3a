#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace term {

// How a box line, corner, shade or block is drawn where the locale's
// codeset has no such character: a character of the VT100 line-drawing set
// (double lines become single ones of the same shape), or plain ASCII on a
// terminal without that set.
struct LineDrawing {
  char vt100;
  char ascii;
};

// None for any other character.
std::optional<LineDrawing> line_drawing(char32_t ch);

// The terminal's alternate character set as its terminfo entry lists it
// (acsc: pairs of a VT100 line-drawing character and the byte that shows it
// once the alternate set is on).
class AlternateCharacters {
 public:
  explicit AlternateCharacters(std::string_view acsc);

  // The byte that shows a VT100 line-drawing character; 0 where the
  // terminal has none in printable ASCII.
  char byte_for(char vt100) const;

 private:
  std::array<char, 128> bytes_{};
};

}  // namespace term
