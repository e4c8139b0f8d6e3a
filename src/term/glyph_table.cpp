/*
 * Fills a table with the bytes for each of the 256 codes of code page 437 in one codeset. UTF-8
 * bytes are stored as they come; for any other codeset each code tries a conversion first, then a
 * line-drawing substitute, then '?'. The flag for the alternate set is worked out last, from the
 * bits that the loop set.
 */
#include "term/glyph_table.h"

#include <algorithm>
#include <cwchar>

#include "platform/cp437.h"
#include "term/codeset_converter.h"
#include "term/line_drawing.h"

namespace term {
namespace {

// std::copy does not check the target's end, so bytes may hold at most Glyph::room, 7, of them.
void set_glyph(GlyphTable::Glyph& glyph, std::string_view bytes) {
  std::copy(bytes.begin(), bytes.end(), glyph.bytes.begin());
  glyph.length = static_cast<std::uint8_t>(bytes.size());
}

// A character the codeset spells in one cell, with no control byte the
// terminal would act on.
bool printable_in_one_cell(char32_t ch, std::string_view bytes) {
  if (bytes.empty() || wcwidth(static_cast<wchar_t>(ch)) != 1) return false;
  return std::none_of(bytes.begin(), bytes.end(), [](char byte) {
    // Where char is signed, a byte such as 0xE9 is negative and would pass for a control byte
    // without this cast.
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
  });
}

}  // namespace

GlyphTable GlyphTable::for_codeset(const std::string& codeset, std::string_view line_characters) {
  GlyphTable table;
  auto& glyphs = table.table_->glyphs;
  if (codeset == "UTF-8") {
    for (int code = 0; code < 256; ++code) {
      Glyph& glyph = glyphs[static_cast<std::size_t>(code)];
      glyph.length = static_cast<std::uint8_t>(
          platform::cp437_to_utf8(static_cast<std::uint8_t>(code), std::span(glyph.bytes).first<4>()));
    }
    return table;
  }
  CodesetConverter converter(codeset);
  const AlternateCharacters alternate_set(line_characters);
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    Glyph& glyph = glyphs[byte];
    const char32_t ch = platform::cp437_to_unicode(byte);
    std::array<char, 4> utf8{};
    const std::size_t utf8_length = platform::cp437_to_utf8(byte, utf8);
    std::array<char, Glyph::room> converted{};
    std::size_t length = converter.convert({utf8.data(), utf8_length}, converted);
    // Every codeset of a locale spells printable ASCII as ASCII, also one
    // that iconv does not know.
    if (length == 0 && ch >= 0x20 && ch < 0x7F) converted[length++] = static_cast<char>(ch);
    const std::string_view spelt(converted.data(), length);
    if (printable_in_one_cell(ch, spelt)) {
      set_glyph(glyph, spelt);
    } else if (const auto line = line_drawing(ch)) {
      // A '\0' here selects the ASCII form and leaves the code's alternate bit clear, so the
      // writer does not switch sets for it.
      const char shown = alternate_set.byte_for(line->vt100);
      set_glyph(glyph, std::string_view(shown != '\0' ? &shown : &line->ascii, 1));
      table.table_->alternate[byte] = shown != '\0';
    } else {
      set_glyph(glyph, "?");
    }
  }
  table.table_->uses_alternate_set = table.table_->alternate.any();
  return table;
}

}  // namespace term
