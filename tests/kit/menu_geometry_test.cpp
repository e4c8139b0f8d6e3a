/*
 * Runs kit::resolve_menu_geometry over a table of requests and compares the outer rectangle and
 * item margin it returns. A request gives row, column, rows and columns, where kFitItems asks for
 * a size worked out from the items and kPullDown for a place worked out from the opener. No kit or
 * terminal is built, since the function takes everything as arguments.
 */
#include "kit/menu_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "support/case_names.h"

namespace {

using kit::kFitItems;
using kit::kPullDown;
using kit::Rect;

struct GeometryCase {
  const char* name;
  Rect requested;
  bool bordered;
  std::vector<kit::ItemExtent> items;
  std::optional<kit::OpenerPlace> opener;
  Rect expected;
  int expected_margin;
  friend void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.name; }
};

// Each extent is row, column and width. With a margin and a border column on both sides, five rows
// of width 6 need 5 + 2 rows and 6 + 2 + 2 columns, the 7 by 10 of the first case.
const std::vector<kit::ItemExtent> kFiveOfSix = {{0, 0, 6}, {1, 0, 6}, {2, 0, 6}, {3, 0, 6}, {4, 0, 6}};
const std::vector<kit::ItemExtent> kThreeOfTen = {{0, 0, 10}, {1, 0, 10}, {2, 0, 10}};

class MenuGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(MenuGeometry, Resolves) {
  const auto& c = GetParam();
  const auto geometry = kit::resolve_menu_geometry(c.requested, c.bordered, c.items, c.opener);
  EXPECT_EQ(geometry.outer, c.expected);
  EXPECT_EQ(geometry.item_margin, c.expected_margin);
}

// Sizes follow the furthest item edge: in the case without border, column 2 plus width 4 gives 6,
// and two margins make 8. A fitted size is cut at the screen's edge, so 14 columns from column 75
// leave 5, while the bar's given size gets no margin.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuGeometry,
    testing::Values(
        // The main menu: rows 9-15, columns 35-44.
        GeometryCase{"fitted", {9, 35, kFitItems, kFitItems}, true, kFiveOfSix, std::nullopt, {9, 35, 7, 10}, 1},
        // The Edit menu below "Edit  " (screen row 11, column 37): rows 12-16, columns 37-50.
        GeometryCase{"pull_down",
                     {kPullDown, kPullDown, kFitItems, kFitItems},
                     true,
                     kThreeOfTen,
                     kit::OpenerPlace{11, 37, 6},
                     {12, 37, 5, 14},
                     1},
        // No room below row 22: moved up to end on row 24, right after the item text.
        GeometryCase{"pull_down_moved_up",
                     {kPullDown, kPullDown, kFitItems, kFitItems},
                     true,
                     kThreeOfTen,
                     kit::OpenerPlace{22, 37, 6},
                     {20, 43, 5, 14},
                     1},
        GeometryCase{"clipped_right", {2, 75, kFitItems, kFitItems}, true, kThreeOfTen, std::nullopt, {2, 75, 5, 5}, 1},
        GeometryCase{
            "clipped_bottom", {22, 0, kFitItems, kFitItems}, true, kFiveOfSix, std::nullopt, {22, 0, 3, 10}, 1},
        GeometryCase{"bar_as_given", {23, 0, 1, 80}, false, {{0, 1, 4}, {0, 7, 4}}, std::nullopt, {23, 0, 1, 80}, 0},
        GeometryCase{"fitted_without_border",
                     {5, 5, kFitItems, kFitItems},
                     false,
                     {{0, 2, 4}, {2, 0, 3}},
                     std::nullopt,
                     {5, 5, 3, 8},
                     1}),
    test_support::NamedAfter<&GeometryCase::name>{});

}  // namespace
