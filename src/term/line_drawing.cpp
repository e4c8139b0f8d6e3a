#include "term/line_drawing.h"

#include <algorithm>

namespace term {
namespace {

struct LineCharacter {
  char32_t ch;
  LineDrawing drawing;
};

// Code page 437's box lines, shades and full block. The three shades share
// the VT100 checker board.
constexpr LineCharacter kLineCharacters[] = {
    {U'─', {'q', '-'}}, {U'│', {'x', '|'}}, {U'┌', {'l', '+'}}, {U'┐', {'k', '+'}}, {U'└', {'m', '+'}},
    {U'┘', {'j', '+'}}, {U'├', {'t', '+'}}, {U'┤', {'u', '+'}}, {U'┬', {'w', '+'}}, {U'┴', {'v', '+'}},
    {U'┼', {'n', '+'}}, {U'═', {'q', '='}}, {U'║', {'x', '|'}}, {U'╒', {'l', '+'}}, {U'╓', {'l', '+'}},
    {U'╔', {'l', '+'}}, {U'╕', {'k', '+'}}, {U'╖', {'k', '+'}}, {U'╗', {'k', '+'}}, {U'╘', {'m', '+'}},
    {U'╙', {'m', '+'}}, {U'╚', {'m', '+'}}, {U'╛', {'j', '+'}}, {U'╜', {'j', '+'}}, {U'╝', {'j', '+'}},
    {U'╞', {'t', '+'}}, {U'╟', {'t', '+'}}, {U'╠', {'t', '+'}}, {U'╡', {'u', '+'}}, {U'╢', {'u', '+'}},
    {U'╣', {'u', '+'}}, {U'╤', {'w', '+'}}, {U'╥', {'w', '+'}}, {U'╦', {'w', '+'}}, {U'╧', {'v', '+'}},
    {U'╨', {'v', '+'}}, {U'╩', {'v', '+'}}, {U'╪', {'n', '+'}}, {U'╫', {'n', '+'}}, {U'╬', {'n', '+'}},
    {U'░', {'a', ':'}}, {U'▒', {'a', '#'}}, {U'▓', {'a', '#'}}, {U'█', {'0', '#'}},
};

}  // namespace

std::optional<LineDrawing> line_drawing(char32_t ch) {
  const auto* found = std::find_if(std::begin(kLineCharacters), std::end(kLineCharacters),
                                   [ch](const LineCharacter& line) { return line.ch == ch; });
  if (found == std::end(kLineCharacters)) return std::nullopt;
  return found->drawing;
}

// A byte outside printable ASCII (the Linux console lists code page 437
// bytes) is not taken: in the C locale nothing above 0x7F may be written,
// and 0x80-0x9F are control codes on 8-bit terminals.
AlternateCharacters::AlternateCharacters(std::string_view acsc) {
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto vt100 = static_cast<unsigned char>(acsc[i]);
    const auto shown = static_cast<unsigned char>(acsc[i + 1]);
    if (vt100 < bytes_.size() && shown > 0x20 && shown < 0x7F) bytes_[vt100] = acsc[i + 1];
  }
}

char AlternateCharacters::byte_for(char vt100) const {
  const auto index = static_cast<unsigned char>(vt100);
  return index < bytes_.size() ? bytes_[index] : '\0';
}

}  // namespace term
