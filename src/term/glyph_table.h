#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace term {

// The bytes that show each code page 437 character in the terminal's
// encoding: UTF-8 normally, whatever the locale's character type gives
// otherwise ('?' for a character it cannot spell).
class GlyphTable {
 public:
  // Eight bytes in all, so that a frame copies a glyph in one move: its
  // bytes, then the length, which the next glyph's bytes write over.
  struct Glyph {
    static constexpr std::size_t room = 7;
    std::array<char, room> bytes{};
    std::uint8_t length = 0;
    std::string_view text() const { return {bytes.data(), length}; }
  };
  static_assert(sizeof(Glyph) == 8);

  static GlyphTable for_current_locale();

  const Glyph& glyph(std::uint8_t code) const { return (*glyphs_)[code]; }

 private:
  // Made once and handed on, never copied.
  std::unique_ptr<std::array<Glyph, 256>> glyphs_ = std::make_unique<std::array<Glyph, 256>>();
};

}  // namespace term
