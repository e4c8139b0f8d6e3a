/*
 * Checks the exact text of the character sheet, and the banner line built from a nickname.
 * Fixtures are not handed to the report directly: they are encoded to bytes, read back by the
 * character codec into edit buffers, and then printed, so a change in the codec can fail these
 * tests too. Most tests start from the same character, change the part under test and compare with
 * a sheet put together from shared pieces. The same catalogue must go to the decoding and to the
 * report, since both look things up in it.
 */
#include "reports/character_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "data/character_codec.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

// Goes through the encoded bytes and the parser, so the catalogue has the form the codec produces.
// value() assumes that parsing succeeded, so the fixture has to be one the parser accepts.
data::Catalogue catalogue_of(const fixtures::CatalogueFixture& fixture) {
  return data::parse_catalogue(fixtures::catalogue_bytes(fixture), "GRIMHOLT.LST").value().catalogue;
}

const data::Catalogue& example_catalogue() {
  // Built at the first call and kept until the program ends, so the reference that decoded() takes
  // as its default argument stays valid.
  static const data::Catalogue catalogue = catalogue_of({
      .items = {{.name = "Short Sword"}, {.name = "Waterproof Oilcloth"}, {.name = "Healing Herbs"}},
      .saints = {"St. Alpha", "St. Beta", "St. Gamma", "St. Delta", "St. Epsilon", "St. Zeta"},
      .formulae = {"Formula Alpha", "Formula Beta"},
  });
  return catalogue;
}

data::EditBuffers decoded(const fixtures::CharacterFixture& character,
                          const data::Catalogue& catalogue = example_catalogue()) {
  data::EditBuffers buffers;
  data::decode_character(fixtures::character_bytes(character), catalogue, buffers);
  return buffers;
}

// The 33 scores are seven current attributes, the same seven at their maximum, then 19 skills.
// Endurance thus takes scores[0] and scores[7], printed as "24 / 26", and the first skill,
// scores[14], is the 31 after "WEdge:".
fixtures::CharacterFixture konrad() {
  return {
      .name = "Konrad Weber",
      .nickname = "Konrad",
      .age = 27,
      .scores = {24, 30, 22, 19, 28, 17, 15, 26, 30, 25, 21, 28, 20, 15, 31, 25, 40,
                 10, 14, 8,  3,  12, 18, 30, 22, 35, 27, 20, 5,  15, 12, 26, 11},
      .saints = {0, 1},
      .formulae = {0},
      .equipment = {{.code = 0, .quality = 30, .quantity = 1},
                    {.code = 1, .quality = 25, .quantity = 1},
                    {.code = 2, .quality = 20, .quantity = 12}},
  };
}

// Skills run down the columns, not across: scores[14] to scores[20] fill the WEdge to WMsl column,
// the next six go from Alch to R&W, and the last six from Heal to WdWse. The seventh line
// therefore ends after WMsl.
const std::string score_lines =
    "End:  24 / 26      WEdge: 31      Alch : 12      Heal : 20\n"
    "Str:  30 / 30      WImp : 25      Relg : 18      Arti :  5\n"
    "Agl:  22 / 25      WFll : 40      Virt : 30      Stlth: 15\n"
    "Per:  19 / 21      WPol : 10      SpkC : 22      StrWs: 12\n"
    "Int:  28 / 28      WThr : 14      SpkL : 35      Ride : 26\n"
    "Chr:  17 / 20      WBow :  8      R&W  : 27      WdWse: 11\n"
    " DF:  15 / 15      WMsl :  3\n";
const std::string konrad_header = "Konrad Weber                     Konrad            Age: 27\n\n";
const std::string table_heading = "\nEquipment      Qual Qty  Saints               Formulas\n";
// Width of the items part of a table line: 16 for the name, a blank, 2 for quality, a blank and 3
// for quantity make 23.
const std::string blank_items = std::string(23, ' ');

TEST(CharacterSheet, WorkedExampleByteForByte) {
  // "Waterproof Oilcloth" is cut to its first 16 characters. The saint column is padded to 19 even
  // where the saints have run out, as on the third line, but a line without a formula ends there
  // with no further padding. Two empty lines close the sheet.
  const std::string expected = konrad_header + score_lines + table_heading +
                               "Short Sword      30   1  St. Alpha            Formula Alpha                  \n"
                               "Waterproof Oilcl 25   1  St. Beta           \n"
                               "Healing Herbs    20  12                     \n"
                               "\n\n";
  EXPECT_EQ(reports::character_sheet_text(decoded(konrad()), example_catalogue()), expected);
}

TEST(CharacterSheet, NothingCarriedOrKnownGivesNoTableLines) {
  auto character = konrad();
  character.saints = {};
  character.formulae = {};
  character.equipment = {};
  EXPECT_EQ(reports::character_sheet_text(decoded(character), example_catalogue()),
            konrad_header + score_lines + table_heading + "\n\n");
}

// The longest column sets the number of table lines. Past the third line the items part is blank
// but keeps its width, so that the saints stay aligned.
TEST(CharacterSheet, FortySaintsAndThreeItemsGiveFortyLines) {
  fixtures::CatalogueFixture fixture{.items = {{.name = "Short Sword"}}};
  for (int i = 0; i < 40; ++i) fixture.saints.push_back("Saint " + std::to_string(i));
  const data::Catalogue catalogue = catalogue_of(fixture);
  auto character = konrad();
  character.formulae = {};
  character.saints = {};
  for (int i = 0; i < 40; ++i) character.saints.push_back(i);
  character.equipment = {{.quality = 1, .quantity = 1}, {.quality = 2, .quantity = 2}, {.quality = 3, .quantity = 3}};

  std::string table;
  for (int i = 0; i < 40; ++i) {
    // Seven blanks after the name put the single-digit quality in the right half of its two
    // columns: 11 + 7 + 1 + 3 + 1 = 23, the same width as blank_items.
    const std::string items =
        i < 3 ? "Short Sword       " + std::to_string(i + 1) + "   " + std::to_string(i + 1) : blank_items;
    std::string saint = "Saint " + std::to_string(i);
    saint.resize(19, ' ');
    table += items + "  " + saint + "\n";
  }
  EXPECT_EQ(reports::character_sheet_text(decoded(character, catalogue), catalogue),
            konrad_header + score_lines + table_heading + table + "\n\n");
}

TEST(CharacterSheet, SaintsAndFormulaeInAscendingOrderWhateverTheOrderGiven) {
  auto character = konrad();
  character.equipment = {};
  // Indices count from 0, so 2 is St. Gamma and 5 is St. Zeta. The 12 blanks after "St. Gamma" are
  // 10 to fill its 19 columns and 2 that separate it from the formula.
  character.saints = {5, 2};
  character.formulae = {1, 0};
  EXPECT_EQ(reports::character_sheet_text(decoded(character), example_catalogue()),
            konrad_header + score_lines + table_heading + blank_items + "  St. Gamma" + std::string(12, ' ') +
                "Formula Alpha                  \n" + blank_items + "  St. Zeta" + std::string(13, ' ') +
                "Formula Beta                   \n\n\n");
}

TEST(CharacterSheet, KnownSaintWithoutANameStillTakesALine) {
  auto character = konrad();
  character.equipment = {};
  character.formulae = {};
  // The example catalogue names saints 0 to 5, so 100 has no name. Its line is the blank items
  // part and the two separating blanks, without the padding to 19 that a row past the end of the
  // saints gets.
  character.saints = {1, 100};
  EXPECT_EQ(
      reports::character_sheet_text(decoded(character), example_catalogue()),
      konrad_header + score_lines + table_heading + blank_items + "  St. Beta           \n" + blank_items + "  \n\n\n");
}

// Wide numbers are neither cut nor allowed to swallow the blank beside them: quality 100 and
// quantity 250 make the items part 24 characters instead of 23, and what follows moves right.
TEST(CharacterSheet, ValuesOfThreeDigitsWidenTheirLine) {
  auto character = konrad();
  character.saints = {};
  character.formulae = {};
  character.equipment = {{.code = 2, .quality = 100, .quantity = 250}};
  character.scores[0] = 100;   // current endurance
  character.scores[14] = 200;  // the first skill
  const std::string sheet = reports::character_sheet_text(decoded(character), example_catalogue());
  EXPECT_NE(sheet.find("\nEnd:  100 / 26      WEdge: 200      Alch : 12      Heal : 20\n"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("\nHealing Herbs    100 250" + std::string(21, ' ') + "\n"), std::string::npos) << sheet;
}

// Padding counts characters, not UTF-8 bytes. "Jörg Müller" is 11 characters but 13 bytes, and 22
// blanks still bring the nickname to column 33, where it stands in the plain ASCII header.
TEST(CharacterSheet, Cp437NamesArePrintedAsUtf8) {
  const data::Catalogue catalogue = catalogue_of({.items = {{.name = "K\x84se"}}, .saints = {"St. J\x81rgen"}});
  auto character = konrad();
  character.name = "J\x94rg M\x81ller";
  character.nickname = "J\x94rg";
  character.equipment = {{.quality = 5, .quantity = 2}};
  character.saints = {0};
  character.formulae = {};
  const std::string sheet = reports::character_sheet_text(decoded(character, catalogue), catalogue);
  EXPECT_EQ(sheet.substr(0, sheet.find('\n')), "Jörg Müller" + std::string(22, ' ') + "Jörg              Age: 27");
  EXPECT_NE(sheet.find("\nKäse              5   2  St. Jürgen         \n"), std::string::npos) << sheet;
}

TEST(CharacterSheet, BlankRowsBetweenItemsAreLeftOutAsTheNextWriteWould) {
  data::EditBuffers buffers = decoded(konrad());
  // An accepted edit that blanked the second row and named the fifth.
  buffers.equipment_rows[1].row_name.fill(' ');
  // The fill also overwrote the terminator, so the last byte is set back to keep the name a
  // terminated string.
  buffers.equipment_rows[1].row_name.back() = '\0';
  // The fourth row stays empty as decoded, so there is a gap before the fifth as well. The sheet
  // closes both gaps, and St. Beta ends up beside Healing Herbs because saints are matched to
  // printed lines, not to equipment rows. Quality 7 tells the copy from the original.
  buffers.equipment_rows[4] = buffers.equipment_rows[0];
  buffers.equipment_rows[4].row_quality = 7;
  const std::string sheet = reports::character_sheet_text(buffers, example_catalogue());
  EXPECT_NE(sheet.find("Formulas\n"
                       "Short Sword      30   1  St. Alpha            Formula Alpha                  \n"
                       "Healing Herbs    20  12  St. Beta           \n"
                       "Short Sword       7   1                     \n\n\n"),
            std::string::npos)
      << sheet;
}

struct BannerCase {
  const char* name;
  std::string nickname;
  std::string banner;
  friend void PrintTo(const BannerCase& c, std::ostream* out) { *out << '"' << c.nickname << '"'; }
};

class PrintingBanner : public testing::TestWithParam<BannerCase> {};

TEST_P(PrintingBanner, NamesTheTrimmedNickname) {
  auto character = konrad();
  character.nickname = GetParam().nickname;
  EXPECT_EQ(reports::printing_banner_line(decoded(character)), GetParam().banner);
}

// A nickname of blanks trims to nothing, which leaves the two blanks that surround it in the
// banner. Blanks inside a nickname stay, as in "Max 2".
INSTANTIATE_TEST_SUITE_P(Nicknames, PrintingBanner,
                         testing::Values(BannerCase{"one_word", "Konrad", " Printing Konrad "},
                                         BannerCase{"empty", "", " Printing  "},
                                         BannerCase{"blanks", "   ", " Printing  "},
                                         BannerCase{"inner_blank", "Max 2", " Printing Max 2 "}),
                         test_support::NamedAfter<&BannerCase::name>{});

}  // namespace
