#include "term/glyph_table.h"

#include <langinfo.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"

namespace term {
namespace {

// What the locale's character type makes of one character, '?' when it
// cannot spell it in the room a glyph has.
void locale_glyph(char32_t ch, GlyphTable::Glyph& glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state);
  if (length == static_cast<std::size_t>(-1) || length > GlyphTable::Glyph::room) {
    glyph.bytes[0] = '?';
    glyph.length = 1;
    return;
  }
  std::copy_n(bytes, length, glyph.bytes.begin());
  glyph.length = static_cast<std::uint8_t>(length);
}

}  // namespace

GlyphTable GlyphTable::for_current_locale() {
  GlyphTable table;
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    Glyph& glyph = (*table.glyphs_)[byte];
    if (utf8) {
      glyph.length = static_cast<std::uint8_t>(platform::cp437_to_utf8(byte, std::span(glyph.bytes).first<4>()));
    } else {
      locale_glyph(platform::cp437_to_unicode(byte), glyph);
    }
  }
  return table;
}

}  // namespace term
