/*
 * Checks the two steps between a typed key and a stored value. picture_accepts decides whether a
 * picture letter takes a byte and in what form, and a Binding turns a variable into field text
 * with load and back with store. Bindings work on the caller's variable, so a test changes or
 * reads that variable directly to see both directions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kit/binding.h"
#include "kit/picture.h"

namespace {

struct PictureCase {
  char letter;
  std::uint8_t typed;
  // The byte to keep, which can differ from the one typed; empty when the key is refused.
  std::optional<std::uint8_t> taken;
};

TEST(Picture, LettersAcceptWhatTheyShould) {
  const PictureCase cases[] = {
      {'X', 'a', 'a'},           {'X', ' ', ' '},           {'X', '~', '~'},           {'X', 0x81, 0x81},
      {'X', 0x1F, std::nullopt}, {'X', 0x7F, std::nullopt}, {'X', 0xB3, std::nullopt}, {'!', 'a', 'A'},
      {'!', 0x81, 0x9A},         {'!', '5', '5'},           {'!', 0x09, std::nullopt}, {'U', '7', '7'},
      {'U', ' ', ' '},           {'U', 'a', std::nullopt},  {'U', '-', std::nullopt},
  };
  for (const auto& c : cases) {
    // The typed byte is printed as an int, since a uint8_t would come out as a raw character.
    EXPECT_EQ(kit::picture_accepts(c.letter, c.typed), c.taken) << c.letter << " " << int(c.typed);
  }
}

TEST(Binding, YesNoShowsAndStoresLetters) {
  std::uint8_t flag = 0;
  const kit::Binding binding = kit::bind_yes_no(flag);
  EXPECT_EQ(binding.type(), kit::DataType::yes_no);
  EXPECT_EQ(binding.load(1, 'Y', 'N'), "N");
  // Changed after the binding was made, so load must read the variable afresh.
  flag = 1;
  EXPECT_EQ(binding.load(1, 'Y', 'N'), "Y");
  binding.store("N", false, 'Y');
  EXPECT_EQ(flag, 0);
  binding.store("y", false, 'Y');
  EXPECT_EQ(flag, 1);
}

TEST(Binding, TextIsBlankPaddedAndStoredWithOrWithoutTrailingBlanks) {
  char buffer[6] = "ab";
  const kit::Binding binding = kit::bind_text(buffer);
  EXPECT_EQ(binding.type(), kit::DataType::text);
  EXPECT_TRUE(binding.fits(5));
  EXPECT_FALSE(binding.fits(6));
  EXPECT_EQ(binding.load(5, 'Y', 'N'), "ab   ");
  binding.store("xy   ", true, 'Y');
  // Comparing all six bytes covers the terminator too. With true the blanks are kept; with false,
  // below, zeros take their place to the end of the buffer.
  EXPECT_EQ(std::memcmp(buffer, "xy   \0", 6), 0);
  binding.store("xy   ", false, 'Y');
  EXPECT_EQ(std::memcmp(buffer, "xy\0\0\0\0", 6), 0);
}

TEST(Binding, NumbersAreRightAlignedAndBlankStoresZero) {
  std::int16_t signed_value = 7;
  std::uint16_t unsigned_value = 1234;
  const kit::Binding s = kit::bind_number(signed_value), u = kit::bind_number(unsigned_value);
  EXPECT_EQ(s.type(), kit::DataType::unsigned_number);
  EXPECT_EQ(s.load(3, 'Y', 'N'), "  7");
  EXPECT_EQ(u.load(4, 'Y', 'N'), "1234");
  s.store("   ", false, 'Y');
  EXPECT_EQ(signed_value, 0);
  s.store(" 42", false, 'Y');
  EXPECT_EQ(signed_value, 42);
  u.store("9999", false, 'Y');
  EXPECT_EQ(unsigned_value, 9999);
  // A blank between digits is passed over and does not end the number.
  EXPECT_EQ(kit::digits_value("1 2"), 12);
}

TEST(Binding, NumbersTooWideForTheFieldShowMarksAcrossIt) {
  struct Case {
    std::uint16_t value;
    int width;
    const char* shown;
  };
  const Case cases[] = {{99, 2, "99"}, {100, 2, "**"}, {150, 2, "**"},     {200, 2, "**"},
                        {9, 1, "9"},   {10, 1, "*"},   {65535, 4, "****"}, {65535, 5, "65535"}};
  for (const Case& c : cases) {
    // The binding needs a variable it may write to, and the table's rows are const. A value with
    // more digits than the width gives only marks: 100 in width 2 shows "**", never a cut "10".
    std::uint16_t value = c.value;
    EXPECT_EQ(kit::bind_number(value).load(c.width, 'Y', 'N'), c.shown) << c.value << " in " << c.width;
  }
}

}  // namespace
