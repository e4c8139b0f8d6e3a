#include "term/two_number_string.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "support/case_names.h"
#include "term/terminfo_entry.h"
#include "term/terminfo_output.h"

namespace term {
namespace {

struct FormatCase {
  const char* name;
  const char* format;
  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }
};

class TwoNumberStringCase : public testing::TestWithParam<FormatCase> {};

// Whether a format is learnt or expanded each time, every position must come
// out as tparm spells it, at numbers of one to four digits.
TEST_P(TwoNumberStringCase, SpellsEveryPositionAsTparmDoes) {
  const TerminfoEntry entry("xterm");
  ASSERT_TRUE(entry.ok());
  const char* format = GetParam().format;
  TwoNumberString string(format);
  constexpr std::pair<int, int> positions[] = {{0, 0}, {24, 79}, {5, 123}, {99, 9}, {1000, 2}, {37, 52}, {0, 9999}};
  for (const auto& [first, second] : positions) {
    std::string written = "before";
    string.append(written, first, second);
    EXPECT_EQ(written, "before" + tparm_bytes(format, first, second)) << first << ", " << second;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, TwoNumberStringCase,
                         testing::Values(FormatCase{"xterm_cursor_address", "\x1b[%i%p1%d;%p2%dH"},
                                         FormatCase{"scroll_region_from_zero", "\x1b[%p1%d;%p2%dr"},
                                         FormatCase{"column_first", "\x1b[%i%p2%d;%p1%dH"},
                                         // Digits in the fixed text make the numbers ambiguous: never learnt.
                                         FormatCase{"padding_digits", "\x1b[%i%p1%d;%p2%dH$<5>"},
                                         // Characters rather than decimal numbers.
                                         FormatCase{"character_coded", "\x1b=%p1%' '%+%c%p2%' '%+%c"},
                                         // Fixed text longer than a learnt string may have.
                                         FormatCase{
                                             "long_fixed_text",
                                             "\x1b[?1049h\x1b[?1049h\x1b[?1049h\x1b[%i%p1%d;%p2%dH\x1b[?25h\x1b[?25h"}),
                         test_support::NamedAfter<&FormatCase::name>{});

TEST(TwoNumberString, AnAbsentCapabilityIsNotPresent) {
  EXPECT_FALSE(TwoNumberString(nullptr).present());
  EXPECT_TRUE(TwoNumberString("\x1b[%i%p1%d;%p2%dH").present());
}

}  // namespace
}  // namespace term
