/*
 * Converts text between code page 437 bytes and Unicode, and classifies and capitalises such
 * bytes. One table gives the character of each byte; the way out looks it up and encodes the
 * result as UTF-8, and the way in decodes UTF-8 and searches the same table backwards. Nothing
 * here fails on bad input: malformed UTF-8 turns into U+FFFD, which has no byte and so ends as a
 * question mark in utf8_to_cp437. The table is constant and no other state is shared.
 */
#include "platform/cp437.h"

#include <array>

namespace platform {
namespace {

// Indexed by the byte, with 256 entries so that no std::uint8_t is out of range. Bytes below 0x20
// stand for their glyphs, not for control codes: 0x0A gives U+25D9, not a line feed. Bytes 0x00
// and 0x20 both give a space, so a round trip turns 0x00 into 0x20.
constexpr std::array<char32_t, 256> kUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Each byte after the first carries six bits, and the first one tells the length. U+00E9 becomes
// C3 A9, and U+2302 becomes E2 8C 82.
void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[pos] and moves pos past it; a malformed
// sequence yields U+FFFD and skips one byte.
char32_t next_utf8(std::string_view text, std::size_t& pos) {
  // The caller must keep pos below text.size(), since this byte is read unchecked.
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The leading bits give the number of bytes that follow; -1 marks a byte that cannot start a
  // sequence, such as a continuation byte 0x80 to 0xBF.
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // A sequence cut off by the end of the text is caught here, before the loop reads its missing
  // bytes.
  if (extra < 0 || pos + extra >= text.size()) {
    ++pos;
    return extra == 0 ? lead : 0xFFFD;
  }
  // The mask keeps the payload and the zero bit above it: for lead 0xC3, extra is 1, the mask is
  // 0x3F and 0x03 remains.
  char32_t ch = lead & (0x7F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: C3 41
      // gives U+FFFD and then 'A'.
      ++pos;
      return 0xFFFD;
    }
    ch = (ch << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return ch;
}

}  // namespace

char32_t cp437_to_unicode(std::uint8_t code) { return kUnicode[code]; }

std::optional<std::uint8_t> unicode_to_cp437(char32_t ch) {
  // Printable ASCII has the same value in both sets and needs no search. This also settles the
  // space as 0x20.
  if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
  for (int code = 0x80; code < 0x100; ++code) {
    if (kUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  }
  // Starts at 1 because entry 0 is a second space. A real control character such as U+000A matches
  // no entry and gets no byte.
  for (int code = 1; code < 0x20; ++code) {
    if (kUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  }
  if (ch == 0x2302) return 0x7F;
  return std::nullopt;
}

bool cp437_is_letter(std::uint8_t code) {
  return (code >= 0x80 && code <= 0x9A) || (code >= 0xA0 && code <= 0xA5) || code == 0xE1;
}

bool cp437_is_text_character(std::uint8_t code) {
  // 0x7F is left out: it is a glyph in this table, neither printable ASCII nor a letter.
  return (code >= 0x20 && code <= 0x7E) || (code >= 0x80 && cp437_is_letter(code));
}

std::uint8_t cp437_to_upper(std::uint8_t code) {
  if (code >= 'a' && code <= 'z') return static_cast<std::uint8_t>(code - 'a' + 'A');
  // The accented capitals lie at no fixed distance from their small letters, so they are paired
  // one by one. An è (0x8A) has no capital in the table and stays as it is.
  switch (code) {
    case 0x87: return 0x80;  // ç
    case 0x81: return 0x9A;  // ü
    case 0x82: return 0x90;  // é
    case 0x84: return 0x8E;  // ä
    case 0x86: return 0x8F;  // å
    case 0x91: return 0x92;  // æ
    case 0x94: return 0x99;  // ö
    case 0xA4: return 0xA5;  // ñ
    default: return code;
  }
}

// Writes no terminator and leaves the rest of `out` untouched, so only the returned number of
// chars may be used.
std::size_t cp437_to_utf8(std::uint8_t code, std::span<char, 4> out) {
  const char32_t ch = kUnicode[code];
  if (ch < 0x80) {
    out[0] = static_cast<char>(ch);
    return 1;
  }
  if (ch < 0x800) {
    out[0] = static_cast<char>(0xC0 | (ch >> 6));
    out[1] = static_cast<char>(0x80 | (ch & 0x3F));
    return 2;
  }
  // Code page 437 has nothing beyond the Basic Multilingual Plane.
  out[0] = static_cast<char>(0xE0 | (ch >> 12));
  out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (ch & 0x3F));
  return 3;
}

std::string cp437_to_utf8(std::string_view cp437_text) {
  std::string out;
  // A lower bound, as each byte gives one to three UTF-8 bytes; the string grows if needed.
  out.reserve(cp437_text.size());
  // char may be signed, so without the cast bytes from 0x80 up would become negative indexes.
  for (char c : cp437_text) append_utf8(out, kUnicode[static_cast<unsigned char>(c)]);
  return out;
}

std::string cp437_lines_to_utf8(std::string_view cp437_text) {
  std::string out;
  out.reserve(cp437_text.size());
  for (char c : cp437_text) {
    // The table would turn this byte into the glyph U+25D9 and join the lines.
    if (c == '\n') {
      out.push_back(c);
    } else {
      append_utf8(out, kUnicode[static_cast<unsigned char>(c)]);
    }
  }
  return out;
}

std::u32string utf8_characters(std::string_view utf8_text) {
  std::u32string characters;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) characters += next_utf8(utf8_text, pos);
  return characters;
}

std::string utf8_to_cp437(std::string_view utf8_text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    const char32_t ch = next_utf8(utf8_text, pos);
    // One byte for each decoded character, so the result is never longer than the UTF-8 text.
    out += static_cast<char>(unicode_to_cp437(ch).value_or('?'));
  }
  return out;
}

}  // namespace platform
