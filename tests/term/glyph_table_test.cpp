/*
 * Builds a GlyphTable for a codeset and a terminal's line-drawing characters, then checks which
 * bytes it gives for a code page 437 character and whether they belong to the alternate set. The
 * cases follow a line of fallbacks: the codeset's own character, then a glyph from the alternate
 * set, then an ASCII lookalike, and '?' when nothing resembles it. A last test goes through all
 * 256 codes of the ASCII table, with and without line drawing.
 */
#include "term/glyph_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

#include "support/case_names.h"

namespace term {
namespace {

// xterm's line-drawing set, which has no full block.
constexpr const char* kXtermLines = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// The name the C locale's codeset goes by in glibc.
constexpr const char* kAscii = "ANSI_X3.4-1968";

struct GlyphCase {
  const char* name;
  const char* codeset;
  // Pairs in the style of terminfo's acsc: the VT100 letter, then the byte this terminal wants for
  // it. An empty string means no line drawing.
  const char* line_characters;
  std::uint8_t code;  // code page 437
  // Encoded in the case's codeset, so the same letter is two bytes for UTF-8 and "\xE4" for
  // ISO-8859-1.
  std::string bytes;
  bool alternate;
  friend void PrintTo(const GlyphCase& c, std::ostream* out) { *out << c.name; }
};

class GlyphTableCase : public testing::TestWithParam<GlyphCase> {
 protected:
  // Widths are the current locale's; C.UTF-8 gives every one of these 1.
  static void SetUpTestSuite() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
};

TEST_P(GlyphTableCase, SpellsTheCharacter) {
  const GlyphCase& c = GetParam();
  const GlyphTable table = GlyphTable::for_codeset(c.codeset, c.line_characters);
  EXPECT_EQ(table.glyph(c.code).text(), c.bytes);
  EXPECT_EQ(table.alternate(c.code), c.alternate);
}

// Double lines fall back to single ones: 0xC9 becomes 'l', the plain corner, or '+' without a line
// set. KOI8-R has box lines itself, so 0xC4 is the ordinary byte 0x80 and needs no switch. In
// "q\xC4" the terminal's byte has its high bit set, so the pair is passed over and '-' is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphTableCase,
    testing::Values(GlyphCase{"utf8_letter", "UTF-8", kXtermLines, 0x84, "ä", false},
                    GlyphCase{"utf8_double_corner", "UTF-8", kXtermLines, 0xC9, "╔", false},
                    GlyphCase{"utf8_smiley", "UTF-8", "", 0x01, "☺", false},
                    GlyphCase{"latin1_letter", "ISO-8859-1", kXtermLines, 0x84, "\xE4", false},
                    GlyphCase{"latin1_sharp_s", "ISO-8859-1", kXtermLines, 0xE1, "\xDF", false},
                    GlyphCase{"latin1_no_break_space", "ISO-8859-1", kXtermLines, 0xFF, "\xA0", false},
                    GlyphCase{"latin1_alpha_lacking", "ISO-8859-1", kXtermLines, 0xE0, "?", false},
                    GlyphCase{"latin1_smiley_lacking", "ISO-8859-1", kXtermLines, 0x01, "?", false},
                    GlyphCase{"latin1_double_corner", "ISO-8859-1", kXtermLines, 0xC9, "l", true},
                    GlyphCase{"latin1_double_line", "ISO-8859-1", kXtermLines, 0xCD, "q", true},
                    GlyphCase{"latin1_mixed_tee", "ISO-8859-1", kXtermLines, 0xC7, "t", true},
                    GlyphCase{"latin1_light_shade", "ISO-8859-1", kXtermLines, 0xB0, "a", true},
                    GlyphCase{"latin1_block_without_one", "ISO-8859-1", kXtermLines, 0xDB, "#", false},
                    GlyphCase{"latin1_block", "ISO-8859-1", "aa00", 0xDB, "0", true},
                    GlyphCase{"no_line_set_corner", "ISO-8859-1", "", 0xC9, "+", false},
                    GlyphCase{"no_line_set_double_line", "ISO-8859-1", "", 0xCD, "=", false},
                    GlyphCase{"no_line_set_vertical", "ISO-8859-1", "", 0xBA, "|", false},
                    GlyphCase{"no_line_set_shade", "ISO-8859-1", "", 0xB0, ":", false},
                    // The Linux console once listed code page 437 bytes.
                    GlyphCase{"eight_bit_line_byte_not_taken", kAscii, "q\xC4", 0xC4, "-", false},
                    GlyphCase{"ascii_letter", kAscii, kXtermLines, 'A', "A", false},
                    GlyphCase{"ascii_accent_lacking", kAscii, kXtermLines, 0x82, "?", false},
                    GlyphCase{"ascii_house_lacking", kAscii, kXtermLines, 0x7F, "?", false},
                    GlyphCase{"ascii_line", kAscii, kXtermLines, 0xC4, "q", true},
                    GlyphCase{"koi8r_has_box_lines", "KOI8-R", kXtermLines, 0xC4, "\x80", false},
                    GlyphCase{"unknown_codeset_ascii_stays", "NO-SUCH-CODESET", kXtermLines, 'z', "z", false},
                    GlyphCase{"unknown_codeset_letter_lacking", "NO-SUCH-CODESET", kXtermLines, 0x84, "?", false}),
    test_support::NamedAfter<&GlyphCase::name>{});

// Whatever the terminal has, the C locale's table holds only 7-bit bytes
// and none that the terminal would act on.
TEST(GlyphTable, AsciiTableHasOnlyPrintableSevenBitBytes) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  for (const char* lines : {kXtermLines, ""}) {
    const GlyphTable table = GlyphTable::for_codeset(kAscii, lines);
    for (int code = 0; code < 256; ++code) {
      const std::string_view text = table.glyph(static_cast<std::uint8_t>(code)).text();
      // An assertion, not an expectation, because the next line reads text[0] and needs a byte
      // there.
      ASSERT_EQ(text.size(), 1u) << "code " << code;
      // Bytes above 0x7F fail whether char is signed or not: as negative numbers they miss the
      // lower bound, as positive ones the upper. 0x7F itself is a control character and is
      // excluded.
      EXPECT_TRUE(text[0] >= 0x20 && text[0] < 0x7F) << "code " << code << " gives " << int{text[0]};
    }
  }
}

}  // namespace
}  // namespace term
