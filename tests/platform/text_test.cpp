/*
 * Runs one table of inputs through both overloads of the trimming function, on a character array
 * and on a std::string, and expects the same result from each. The space character alone counts as
 * a blank, so a tab ends the trimming. A separate test looks at the bytes behind the new end.
 */
#include "platform/text.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

struct TrimCase {
  const char* given;
  const char* expected;
  const char* name;
  friend void PrintTo(const TrimCase& c, std::ostream* out) { *out << '"' << c.given << '"'; }
};

class TrimTrailingBlanks : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTrailingBlanks, OnCharacterArrayAndString) {
  // strcpy checks no bounds: the longest case, HELLO with three blanks, takes 9 of the 16 bytes
  // with its NUL, and a longer case may need a larger array.
  std::array<char, 16> array{};
  std::strcpy(array.data(), GetParam().given);
  platform::trim_trailing_blanks(array.data());
  EXPECT_STREQ(array.data(), GetParam().expected);

  std::string text = GetParam().given;
  platform::trim_trailing_blanks(text);
  EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimTrailingBlanks,
                         testing::Values(TrimCase{"HELLO   ", "HELLO", "word_and_blanks"},
                                         TrimCase{"   ", "", "only_blanks"}, TrimCase{"", "", "empty"},
                                         TrimCase{"A B ", "A B", "inner_blank_kept"},
                                         TrimCase{"TAB\t", "TAB\t", "tab_kept"},
                                         TrimCase{"END \t ", "END \t", "blank_after_tab"}),
                         test_support::NamedAfter<&TrimCase::name>{});

TEST(TrimTrailingBlanks, BlanksBecomeNulInPlace) {
  std::array<char, 8> name = {'A', 'B', ' ', ' ', '\0', 'X', 'X', '\0'};
  platform::trim_trailing_blanks(name.data());
  // Comparing the whole array shows what a string comparison would miss past the first NUL: both
  // blanks are overwritten, and the X bytes behind the old terminator stay.
  EXPECT_EQ(name, (std::array<char, 8>{'A', 'B', '\0', '\0', '\0', 'X', 'X', '\0'}));
}

}  // namespace
