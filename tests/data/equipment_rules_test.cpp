/*
 * Pins down the rules for editing an equipment row: finding a catalogue item by name, copying its
 * values into the row, clearing the row, and reading and bounding typed numbers. Catalogues are
 * made as file bytes and parsed, so the names compared are padded as the parser pads them. A row
 * number from the lookup is the same index that `take_item` expects and stores as the row's code.
 */
#include "data/equipment_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixtures.h"

namespace {

// Goes through the real parser instead of filling a `Catalogue` by hand, so the tests see the rows
// that parsing yields, without the unnamed entries.
data::Catalogue catalogue_of(std::vector<fixtures::ItemType> items) {
  fixtures::CatalogueFixture catalogue;
  catalogue.items = std::move(items);
  return data::parse_catalogue(fixtures::catalogue_bytes(catalogue), "GRIMHOLT.LST").value().catalogue;
}

// Reads up to the first NUL, so `row_name` must be terminated; the padding blanks stay in the
// result.
std::string name_of(const data::EquipmentRow& row) { return std::string(row.row_name.data()); }

TEST(FindItemRow, ComparesThePaddedTextExactlyAndTheFirstEqualRowWins) {
  const data::Catalogue catalogue = catalogue_of({{"Dagger", 1, 2, 10}, {"Rope", 0, 5, 1}, {"Rope", 4, 4, 4}});
  EXPECT_EQ(data::find_item_row(catalogue, "Rope"), 1);
  // Trailing blanks make no difference because the shorter text is padded before comparing. A
  // leading blank or a missing letter does, as the cases below show.
  EXPECT_EQ(data::find_item_row(catalogue, "Rope               "), 1);
  EXPECT_EQ(data::find_item_row(catalogue, "Dagger"), 0);
  EXPECT_EQ(data::find_item_row(catalogue, "dagger"), std::nullopt) << "letter case counts";
  EXPECT_EQ(data::find_item_row(catalogue, " Dagger"), std::nullopt);
  EXPECT_EQ(data::find_item_row(catalogue, "Dagge"), std::nullopt);
}

TEST(FindItemRow, UnnamedEntriesHaveNoRow) {
  const data::Catalogue catalogue = catalogue_of({{"", 0, 0, 0}, {"Rope", 0, 5, 1}});
  // Rope is second in the catalogue but has row 0, since rows count named entries only.
  EXPECT_EQ(data::find_item_row(catalogue, "Rope"), 0);
  EXPECT_EQ(data::find_item_row(catalogue, ""), std::nullopt);
}

TEST(TakeItem, GivesTheItemsValuesAndAQuantityOfAtLeastOne) {
  const data::Catalogue catalogue = catalogue_of({{"Dagger", 1, 2, 10}, {"Sword", 3, 8, 40}});
  struct Case {
    std::int16_t quantity_before;
    std::int16_t quantity_after;
  };
  // Quantities below 1 are raised to 1 and larger ones kept, so 200 stays 200. The old quality of
  // 50 is always replaced by the item's 40.
  for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{200, 200}}) {
    data::EquipmentRow row{};
    row.row_quality = 50;
    row.row_quantity = c.quantity_before;
    data::take_item(row, catalogue, 1);
    EXPECT_EQ(name_of(row), "Sword              ");
    EXPECT_EQ(row.row_quality, 40);
    EXPECT_EQ(row.row_quantity, c.quantity_after);
    EXPECT_EQ(row.row_wt, 8);
    EXPECT_EQ(row.row_code, 1);
    EXPECT_EQ(row.row_extra, 3);
  }
}

TEST(ClearEquipmentRow, LeavesNineteenBlanksAndZeros) {
  data::EquipmentRow row{{}, 5, 6, 7, 8, 9};
  std::copy_n("Dagger", 6, row.row_name.begin());
  data::clear_equipment_row(row);
  EXPECT_EQ(name_of(row), std::string(19, ' '));
  EXPECT_EQ(row.row_name[19], '\0');
  EXPECT_EQ(row.row_quality + row.row_quantity + row.row_wt + row.row_code + row.row_extra, 0);
}

TEST(IsBlankItemName, BlanksTabsAndNewlinesOnly) {
  EXPECT_TRUE(data::is_blank_item_name(""));
  EXPECT_TRUE(data::is_blank_item_name(" \t\n "));
  EXPECT_FALSE(data::is_blank_item_name("   x"));
}

TEST(TypedNumber, ReadsLikeTheProgramsNumberFields) {
  struct Case {
    const char* text;
    int value;
  };
  // Leading blanks and tabs are skipped, a sign is accepted, and digits count up to the first
  // other character: "1 2" gives 1 and "x9" gives 0. Large values stop at 1,000,000, which keeps a
  // long run of digits from overflowing and still leaves it out of range.
  const Case cases[] = {{"  7", 7},
                        {"255", 255},
                        {"256", 256},
                        {"\t 12", 12},
                        {"-5", -5},
                        {"+5", 5},
                        {"", 0},
                        {"   ", 0},
                        {"1 2", 1},
                        {"x9", 0},
                        {"9x", 9},
                        {"0", 0},
                        {"99999999", 1'000'000}};
  for (const Case& c : cases) EXPECT_EQ(data::typed_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(InRange, IncludesBothEnds) {
  EXPECT_TRUE(data::in_range(1, data::quantity_range));
  EXPECT_TRUE(data::in_range(255, data::quantity_range));
  EXPECT_FALSE(data::in_range(0, data::quantity_range));
  EXPECT_FALSE(data::in_range(256, data::quantity_range));
  EXPECT_TRUE(data::in_range(99, data::quality_range));
  EXPECT_FALSE(data::in_range(100, data::quality_range));
}

}  // namespace
