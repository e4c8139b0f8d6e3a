/*
 * Builds catalogue files in memory, parses them and checks the resulting lists of items, saints
 * and formulae. The items, saints and formulae follow one another in the file after three bytes of
 * counts, so an error in passing over one list would spoil the next. Sound input gives fixed-width
 * names plus warnings for what exceeds the limits, while input that ends early is refused as a
 * whole. Two last tests go through a real file.
 */
#include "data/catalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

using fixtures::CatalogueFixture;

// Parses without touching the disk; the name given here is the one that the damage message
// repeats.
platform::Outcome<data::LoadedCatalogue> parsed(const CatalogueFixture& fixture) {
  return data::parse_catalogue(fixtures::catalogue_bytes(fixture), "GRIMHOLT.LST");
}

// Counts from 0, so the 136th saint is "Saint 135".
std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

TEST(Catalogue, NamedItemsBecomePaddedRowsWithTheirOwnValues) {
  // Puts unnamed items before and between the named ones. The 19-character name just fits, and the
  // 21-character one loses its last two letters.
  const auto reading = parsed({.items = {{"", 9, 9, 9},
                                         {"Rope", 1, 2, 3},
                                         {"", 8, 8, 8},
                                         {"Nineteen characters", 4, 5, 6},
                                         {"Twenty-one characters", 7, 7, 7}}});
  ASSERT_TRUE(reading) << reading.refusal().message;
  const data::Catalogue& catalogue = reading->catalogue;
  EXPECT_EQ(catalogue.item_name_count, 3);
  EXPECT_EQ(catalogue.item_name_list.size(), 3);
  // The width is one more than the 19 characters that row() gives back.
  EXPECT_EQ(catalogue.item_name_list.row_width(), 20);
  EXPECT_EQ(catalogue.item_name_list.row(0), "Rope               ");
  EXPECT_EQ(catalogue.item_name_list.row(1), "Nineteen characters");
  EXPECT_EQ(catalogue.item_name_list.row(2), "Twenty-one characte");
  // Unnamed entries come first in the file, yet every row keeps its own values.
  EXPECT_EQ((std::vector<int>{catalogue.type_extra[0], catalogue.type_wt[0], catalogue.type_quality[0]}),
            (std::vector<int>{1, 2, 3}));
  EXPECT_EQ((std::vector<int>{catalogue.type_extra[1], catalogue.type_wt[1], catalogue.type_quality[1]}),
            (std::vector<int>{4, 5, 6}));
  // Leads from a row back to its place in the file, counted from 0: the named items stand at 1, 3
  // and 4, after the unnamed ones are left out.
  EXPECT_EQ(catalogue.item_entry_number[0], 1);
  EXPECT_EQ(catalogue.item_entry_number[1], 3);
  EXPECT_EQ(catalogue.item_entry_number[2], 4);
  EXPECT_TRUE(reading->warnings.empty());
}

TEST(Catalogue, HoldsAll255ItemEntries) {
  CatalogueFixture fixture;
  // The three values run differently, so swapped or shifted columns show: the last item has extra
  // 254 and weight 255 - 254 = 1.
  for (int i = 0; i < 255; ++i) fixture.items.push_back({"Item " + std::to_string(i), i, 255 - i, i % 100});
  const auto reading = parsed(fixture);
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->catalogue.item_name_count, 255);
  EXPECT_EQ(reading->catalogue.item_name_list.row(254), "Item 254           ");
  EXPECT_EQ(reading->catalogue.type_extra[254], 254);
  EXPECT_EQ(reading->catalogue.type_wt[254], 1);
}

TEST(Catalogue, NamesAreCutAndPadded) {
  const auto reading = parsed({.saints = {"St. Brannoc", "", "St. Cenwyn of the Marshes"},
                               .formulae = {"Salve", "Resin of the Unbroken Wall and Gate"}});
  ASSERT_TRUE(reading);
  const data::Catalogue& catalogue = reading->catalogue;
  // Saint names become 23 characters, of which at most 22 come from the file and the last is a
  // blank. An empty name keeps its place as a row of blanks, unlike an unnamed item, so later
  // saints keep their index.
  EXPECT_EQ(catalogue.saint_names,
            (std::vector<std::string>{"St. Brannoc            ", std::string(23, ' '), "St. Cenwyn of the Mars "}));
  // Formula names become 31 characters: "Salve" gets 26 blanks.
  EXPECT_EQ(catalogue.formula_names,
            (std::vector<std::string>{"Salve" + std::string(26, ' '), "Resin of the Unbroken Wall and "}));
}

TEST(Catalogue, KeepsTheFirst136SaintsAnd66FormulaeWithWarningsInOrder) {
  const auto reading = parsed({.saints = numbered("Saint ", 200), .formulae = numbered("Formula ", 70)});
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->catalogue.saint_names.size(), 136u);
  EXPECT_EQ(reading->catalogue.saint_names[135], "Saint 135              ");
  // The formulae after 200 names and 200 texts are still found.
  EXPECT_EQ(reading->catalogue.formula_names.size(), 66u);
  EXPECT_EQ(reading->catalogue.formula_names[0], "Formula 0" + std::string(22, ' '));
  EXPECT_EQ(reading->catalogue.formula_names[65], "Formula 65" + std::string(21, ' '));
  // The warning gives the number found as well as the number kept, and saints are reported before
  // formulae.
  EXPECT_EQ(reading->warnings, (std::vector<std::string>{"200 saints found, only first 136 will be available.",
                                                         "70 formula found, only first 66 will be available."}));
}

TEST(Catalogue, ExactlyAtTheLimitsGivesNoWarning) {
  // One entry more in either list would bring a warning, so this catches a limit that is off by
  // one.
  const auto reading = parsed({.saints = numbered("S", 136), .formulae = numbered("F", 66)});
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->catalogue.saint_names.size(), 136u);
  EXPECT_EQ(reading->catalogue.formula_names.size(), 66u);
  EXPECT_TRUE(reading->warnings.empty());
}

TEST(Catalogue, EmptyListsAreFine) {
  // Counts of zero are valid, whereas a file without even the counts is refused as damaged.
  const auto reading = parsed({});
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->catalogue.item_name_count, 0);
  EXPECT_TRUE(reading->catalogue.saint_names.empty());
  EXPECT_TRUE(reading->catalogue.formula_names.empty());
}

struct DamageCase {
  // Serves as the name of the test case and as its printed value.
  const char* damage;
  CatalogueFixture fixture;
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.damage; }
};

class DamagedCatalogue : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCatalogue, IsRefused) {
  const auto reading = parsed(GetParam().fixture);
  ASSERT_FALSE(reading);
  EXPECT_EQ(reading.refusal().message, "GRIMHOLT.LST is damaged - it ends too soon.");
}

// The starting point for the damaged cases. It parses, as the last test shows, so a refusal comes
// from the change made to it.
const CatalogueFixture sound = {.items = {{"Rope", 1, 2, 3}}, .saints = {"St. Hesk"}, .formulae = {"Salve"}};

// Changes a copy, so one case cannot affect another.
DamageCase damaged(const char* damage, auto change) {
  CatalogueFixture fixture = sound;
  change(fixture);
  return {damage, fixture};
}

// The cuts are worked out from the layout: 3 bytes of counts, then 46 for an item. 3 + 45 stops
// one byte short of the item's end, and 3 + 46 + 4 stops inside "St. Hesk". A count raised to 2
// promises an entry that is not there, so reading runs into the end of the file. Even the last NUL
// is required.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedCatalogue,
                         testing::Values(damaged("empty file", [](auto& f) { f.cut_to = 0; }),
                                         damaged("counts cut", [](auto& f) { f.cut_to = 2; }),
                                         damaged("item entry cut", [](auto& f) { f.cut_to = 3 + 45; }),
                                         damaged("saint name cut", [](auto& f) { f.cut_to = 3 + 46 + 4; }),
                                         damaged("counted item missing", [](auto& f) { f.item_count = 2; }),
                                         damaged("counted saint text missing", [](auto& f) { f.saint_count = 2; }),
                                         damaged("counted formula missing", [](auto& f) { f.formula_count = 2; }),
                                         damaged("last NUL missing",
                                                 [](auto& f) { f.cut_to = fixtures::catalogue_bytes(f).size() - 1; })),
                         test_support::NamedAfter<&DamageCase::damage>{});

TEST(Catalogue, MissingFileGivesTheOpenErrorForItsName) {
  const fixtures::TempDir directory;
  const auto reading = data::read_catalogue(directory.path() + "GRIMHOLT.LST");
  ASSERT_FALSE(reading);
  // The message gives the file name without its directory and ends with a line break.
  EXPECT_EQ(reading.refusal().message, "GRIMHOLT.LST: No such file or directory\n");
}

TEST(Catalogue, ReadsTheFile) {
  const fixtures::TempDir directory;
  // The file is opened by the path handed in, here in lower case.
  const auto reading = data::read_catalogue(directory.write("grimholt.lst", fixtures::catalogue_bytes(sound)));
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->catalogue.item_name_list.row(0), "Rope               ");
  EXPECT_EQ(reading->catalogue.saint_names[0], "St. Hesk               ");
}

}  // namespace
