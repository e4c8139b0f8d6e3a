#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace term {

// The bytes that show each code page 437 character on the terminal, made
// once for a run: UTF-8 in a UTF-8 locale; in any other, the character in
// the locale's codeset, a box line, shade or block from the terminal's
// alternate character set (or plain ASCII where it has none), and '?' for
// the rest.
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

  // codeset as nl_langinfo(CODESET) names it; line_characters the
  // terminal's acsc, empty where it cannot switch to an alternate set.
  // Widths are those of the current locale.
  static GlyphTable for_codeset(const std::string& codeset, std::string_view line_characters);

  const Glyph& glyph(std::uint8_t code) const { return table_->glyphs[code]; }
  // Whether the glyph's bytes are shown in the alternate character set.
  bool alternate(std::uint8_t code) const { return table_->alternate[code]; }
  bool uses_alternate_set() const { return table_->uses_alternate_set; }

 private:
  struct Table {
    std::array<Glyph, 256> glyphs{};
    std::bitset<256> alternate;
    bool uses_alternate_set = false;
  };
  // Made once and handed on, never copied.
  std::unique_ptr<Table> table_ = std::make_unique<Table>();
};

}  // namespace term
