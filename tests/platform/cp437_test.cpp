#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Cp437, GlyphsOfTheBoxAndShadeCharacters) {
  EXPECT_EQ(platform::cp437_to_utf8("\xB0\xC9\xCD\xBB\xB3\xDB"), "░╔═╗│█");
  EXPECT_EQ(platform::cp437_to_utf8("\x84\x94\x81\xE1\x82"), "äöüßé");
}

TEST(Cp437, PrintedLinesKeepTheirLineFeedsAndShowOtherControlBytes) {
  // The line feed keeps its meaning while byte 01 becomes its glyph.
  EXPECT_EQ(platform::cp437_lines_to_utf8("M\x81hle\n\x01\n\n"), "Mühle\n☺\n\n");
}

TEST(Cp437, EveryCharacterSurvivesTheRoundTripThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    if (code == 0x20 || code == 0xFF) continue;  // share their glyphs with a blank
    const auto back = platform::unicode_to_cp437(platform::cp437_to_unicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
  }
}

TEST(Cp437, TextWithoutACp437FormBecomesQuestionMarks) {
  // The expected literal is split because \xE1e would be read as one longer hex escape.
  EXPECT_EQ(platform::utf8_to_cp437("Grüße €"),
            "Gr\x81\xE1"
            "e ?");
  // C3 opens a two-byte UTF-8 sequence, and the text ends before the second byte.
  EXPECT_EQ(platform::utf8_to_cp437("\xC3"), "?");
}

TEST(Cp437, UpperCaseOfAccentedLetters) {
  EXPECT_EQ(platform::cp437_to_upper('a'), 'A');
  EXPECT_EQ(platform::cp437_to_upper(0x84), 0x8E);  // ä
  EXPECT_EQ(platform::cp437_to_upper(0x94), 0x99);  // ö
  EXPECT_EQ(platform::cp437_to_upper(0x81), 0x9A);  // ü
  EXPECT_EQ(platform::cp437_to_upper(0xE1), 0xE1);  // ß has no capital
  EXPECT_EQ(platform::cp437_to_upper('1'), '1');
  EXPECT_TRUE(platform::cp437_is_letter(0x84));
  EXPECT_FALSE(platform::cp437_is_letter(0xB0));
}

// A text field takes printable ASCII and the letters above 127: no control
// character, no DEL, no line-drawing or other symbol.
TEST(Cp437, ATextFieldTakesPrintableAsciiAndTheLettersAbove127) {
  for (const int taken : {0x20, 0x41, 0x7E, 0x80, 0x94, 0xA5, 0xE1}) {
    EXPECT_TRUE(platform::cp437_is_text_character(static_cast<std::uint8_t>(taken))) << taken;
  }
  for (const int refused : {0x00, 0x1F, 0x7F, 0x9B, 0xB0, 0xE0, 0xFF}) {
    EXPECT_FALSE(platform::cp437_is_text_character(static_cast<std::uint8_t>(refused))) << refused;
  }
}

// One character at a time gives the bytes of the text form.
TEST(Cp437, OneCharacterToUtf8AsTheTextForm) {
  for (int code = 0; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    std::array<char, 4> out{};
    const std::size_t length = platform::cp437_to_utf8(static_cast<std::uint8_t>(code), out);
    // The explicit lengths let code 0 through as a byte instead of an end of string.
    EXPECT_EQ(std::string(out.data(), length), platform::cp437_to_utf8(std::string_view(&byte, 1))) << code;
  }
}

}  // namespace
