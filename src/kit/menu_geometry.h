#pragma once

#include <optional>
#include <vector>

#include "kit/rect.h"

namespace kit {

// A row or column of kPullDown hangs the menu below the item that opens it;
// a number of rows or columns of kFitItems sizes the menu to its items.
inline constexpr int kPullDown = -2;
inline constexpr int kFitItems = -3;

struct ItemExtent {
  int row = 0;
  int col = 0;
  int length = 0;
};

// Where the item that opens a pull-down stands on the screen.
struct OpenerPlace {
  int row = 0;
  int col = 0;
  int length = 0;
};

struct MenuGeometry {
  Rect outer;
  // Columns between the text area's edge and an item's column: one blank on
  // each side when the menu is sized to its items.
  int item_margin = 0;
};

MenuGeometry resolve_menu_geometry(Rect requested, bool bordered, const std::vector<ItemExtent>& items,
                                   std::optional<OpenerPlace> opener);

}  // namespace kit
