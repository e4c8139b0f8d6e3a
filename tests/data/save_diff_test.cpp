/*
 * Checks the two ways a list of differences between saves is written: one line for each, and all
 * on a single row. Each case gives one list with both expected texts. The row leaves out the
 * character's name and groups differences by place, with commas inside a place and semicolons
 * between places.
 */
#include "data/save_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

struct ShortCase {
  const char* name;
  // Each holds a place, an optional name and the change. An absent name and an empty one are
  // written differently.
  std::vector<data::SaveDifference> differences;
  const char* lines;
  const char* in_short;
};

class SaveDifferences : public testing::TestWithParam<ShortCase> {};

// The line of each, as --diff writes it, and all of them on one row.
TEST_P(SaveDifferences, AsLinesAndInShort) {
  std::string lines;
  // difference_line gives no line end of its own, so it is added here.
  for (const data::SaveDifference& difference : GetParam().differences) lines += data::difference_line(difference) + "\n";
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(data::differences_in_short(GetParam().differences), GetParam().in_short);
}

// Slots 1 and 2 both hold an Oda, so grouping by name instead of place would wrongly join them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDifferences,
    testing::Values(
        ShortCase{"none", {}, "", ""},
        ShortCase{"one place after another",
                  {{"slot 0", "Konrad Weber", "Str 15 -> 14"}, {"party", std::nullopt, "florins 356 -> 100"}},
                  "slot 0 Konrad Weber: Str 15 -> 14\nparty: florins 356 -> 100\n",
                  "slot 0 Str 15 -> 14; party florins 356 -> 100"},
        ShortCase{"a place named once",
                  {{"slot 1", "Oda", "Age 30 -> 31"},
                   {"slot 1", "Oda", "+ Hemp Rope x2"},
                   {"slot 2", "Oda", "Age 3 -> 4"}},
                  "slot 1 Oda: Age 30 -> 31\nslot 1 Oda: + Hemp Rope x2\nslot 2 Oda: Age 3 -> 4\n",
                  "slot 1 Age 30 -> 31, + Hemp Rope x2; slot 2 Age 3 -> 4"},
        // A record whose name is empty keeps the blank before the colon.
        ShortCase{"no name, no place",
                  {{"slot 0", "", "new record"}, {"", std::nullopt, "file length 947 -> 1501"}},
                  "slot 0 : new record\nfile length 947 -> 1501\n",
                  "slot 0 new record; file length 947 -> 1501"}),
    test_support::NamedAfter<&ShortCase::name>{});

}  // namespace
