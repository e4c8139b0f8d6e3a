/*
 * Checks the text at the head of the party report: the display line, fame, the money with its
 * total in pfennigs, and the stone quality. Each parameterised case gives the party values and the
 * money line expected from them, while the rest of the expected text is built from those same
 * values. A separate test covers the conversion of the display line to UTF-8.
 */
#include "reports/report_header.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace {

struct HeaderCase {
  const char* what;
  data::PartyValues values;
  std::string money_line;
  friend void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }
};

class PartyReportHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(PartyReportHeader, TotalInPfennigsAndNoBankNotes) {
  const HeaderCase& c = GetParam();
  EXPECT_EQ(reports::party_report_header_text("GHSAVE1.SAV  The Long Road", c.values),
            "GHSAVE1.SAV  The Long Road\n   Fame: " + std::to_string(c.values.fame) + "\n" + c.money_line +
                " Pstone: " + std::to_string(c.values.stone_quality) + "\n\n");
}

INSTANTIATE_TEST_SUITE_P(
    Money, PartyReportHeader,
    testing::Values(HeaderCase{"Example",
                               {.florins = 2, .groschens = 5, .pfennigs = 3, .fame = 150, .bank_notes = 77},
                               "Florins: 2   Groschens: 5   Pfennigs: 3   (total: 543)\n"},
                    HeaderCase{"Above32767",
                               {.florins = 137, .groschens = 0, .pfennigs = 0, .fame = 1, .stone_quality = 3},
                               "Florins: 137   Groschens: 0   Pfennigs: 0   (total: 32880)\n"},
                    HeaderCase{"LargestTheEditorAllows",
                               {.florins = 999, .groschens = 19, .pfennigs = 11, .fame = 32767, .bank_notes = 32767},
                               "Florins: 999   Groschens: 19   Pfennigs: 11   (total: 239999)\n"},
                    HeaderCase{"Negative16Bit",
                               {.florins = -1, .groschens = 0, .pfennigs = 0, .fame = -5},
                               "Florins: -1   Groschens: 0   Pfennigs: 0   (total: -240)\n"}),
    test_support::NamedAfter<&HeaderCase::what>{});

TEST(PartyReportHeader, DisplayLineIsWrittenAsUtf8) {
  // The ü takes two bytes in UTF-8, so the line is 19 bytes and the newline makes 20.
  EXPECT_EQ(reports::party_report_header_text("GHSAVE2.SAV  M\x81hle", {}).substr(0, 20), "GHSAVE2.SAV  Mühle\n");
}

}  // namespace
