#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace term {

// The bytes that show each code page 437 character in the terminal's
// encoding: UTF-8 normally, whatever the locale's character type gives
// otherwise ('?' for a character it cannot spell).
class GlyphTable {
 public:
  // Fixed room, so that a frame copies glyphs without looking at their
  // length first.
  struct Glyph {
    static constexpr std::size_t room = 7;
    std::uint8_t length = 0;
    std::array<char, room> bytes{};
    std::string_view text() const { return {bytes.data(), length}; }
  };

  static GlyphTable for_current_locale();

  const Glyph& glyph(std::uint8_t code) const { return glyphs_[code]; }

 private:
  std::array<Glyph, 256> glyphs_{};
};

}  // namespace term
