/*
 * Fills small lists to check that rows are cut to the width, a full list refuses more, and row
 * numbers outside the rows held give an empty string.
 */
#include "platform/text_list.h"

#include <gtest/gtest.h>

namespace {

TEST(TextList, KeepsRowsCutToTheirWidthUntilFull) {
  platform::TextList list(3, 5);
  EXPECT_EQ(list.size(), 0);
  EXPECT_TRUE(list.append("Axe"));
  EXPECT_TRUE(list.append("Longsword"));
  EXPECT_TRUE(list.append(""));
  EXPECT_FALSE(list.append("Bow")) << "a full list takes no more rows";
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(list.row(0), "Axe");
  EXPECT_EQ(list.row(1), "Longs");
  EXPECT_EQ(list.row(2), "");
}

TEST(TextList, RowsThatDoNotExistAreEmpty) {
  platform::TextList list(10, 8);
  list.append("Apple");
  // Just one row is held, so 1 and 9 fail although they lie within the ten rows of capacity.
  for (int n : {-1, 1, 9, 10, 500}) EXPECT_EQ(list.row(n), "") << "row " << n;
}

}  // namespace
