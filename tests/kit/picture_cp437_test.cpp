#include <gtest/gtest.h>

#include <optional>

#include "kit/picture.h"

namespace {

// Names hold the letters of code page 437 above 127: X keeps them, ! gives
// their capitals where code page 437 has one, U refuses them.
TEST(PictureCp437, LettersAbove127) {
  struct Case {
    std::uint8_t typed;
    std::optional<std::uint8_t> x, bang, u;
  };
  const Case cases[] = {
      {0x84, 0x84, 0x8E, std::nullopt},                  // ä -> Ä
      {0x94, 0x94, 0x99, std::nullopt},                  // ö -> Ö
      {0x81, 0x81, 0x9A, std::nullopt},                  // ü -> Ü
      {0x82, 0x82, 0x90, std::nullopt},                  // é -> É
      {0xE1, 0xE1, 0xE1, std::nullopt},                  // ß has no capital
      {0x8E, 0x8E, 0x8E, std::nullopt},                  // Ä stays
      {0xB3, std::nullopt, std::nullopt, std::nullopt},  // a box line is no letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.typed));
    EXPECT_EQ(kit::picture_accepts('X', c.typed), c.x);
    EXPECT_EQ(kit::picture_accepts('!', c.typed), c.bang);
    EXPECT_EQ(kit::picture_accepts('U', c.typed), c.u);
  }
}

}  // namespace
