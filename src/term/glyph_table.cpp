#include "term/glyph_table.h"

#include <langinfo.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/cp437.h"

namespace term {
namespace {

std::string locale_bytes(char32_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state);
  if (length == static_cast<std::size_t>(-1)) return "?";
  return std::string(bytes, length);
}

}  // namespace

GlyphTable GlyphTable::for_current_locale() {
  GlyphTable table;
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    std::string bytes = utf8 ? platform::cp437_to_utf8(std::string_view(reinterpret_cast<const char*>(&byte), 1))
                             : locale_bytes(platform::cp437_to_unicode(byte));
    if (bytes.size() > Glyph::room) bytes = "?";
    Glyph& glyph = table.glyphs_[byte];
    glyph.length = static_cast<std::uint8_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), glyph.bytes.begin());
  }
  return table;
}

}  // namespace term
