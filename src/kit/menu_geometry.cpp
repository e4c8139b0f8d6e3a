/*
 * Turns a requested rectangle holding kPullDown or kFitItems into one cut to the screen: sizes
 * first, since the pull-down test needs them, then position, then clipping.
 */
#include "kit/menu_geometry.h"

#include <algorithm>

#include "term/screen_image.h"

namespace kit {

MenuGeometry resolve_menu_geometry(Rect requested, bool bordered, const std::vector<ItemExtent>& items,
                                   std::optional<OpenerPlace> opener) {
  const int frame = bordered ? 2 : 0;
  MenuGeometry geometry{requested, 0};
  Rect& r = geometry.outer;

  if (r.rows == kFitItems) {
    int item_rows = 0;
    for (const auto& item : items) item_rows = std::max(item_rows, item.row + 1);
    r.rows = item_rows + frame;
  }
  if (r.cols == kFitItems) {
    int widest = 0;
    for (const auto& item : items) widest = std::max(widest, item.col + item.length);
    geometry.item_margin = 1;
    r.cols = widest + 2 + frame;
  }

  const OpenerPlace at = opener.value_or(OpenerPlace{});
  const bool hangs_below = r.row == kPullDown;
  if (r.row == kPullDown) r.row = at.row + 1;
  if (r.col == kPullDown) r.col = at.col;
  // A pull-down that runs off the bottom moves up and starts right of its opener: opener row 20
  // and 6 rows would end at 26, so it starts at 25 - 6 = 19.
  if (hangs_below && r.bottom() >= term::screen_rows) {
    r.row = std::max(0, term::screen_rows - r.rows);
    r.col = at.col + at.length;
  }

  // Position before size: the limits below count from the clamped corner.
  r.row = std::max(r.row, 0);
  r.col = std::max(r.col, 0);
  r.rows = std::min(r.rows, term::screen_rows - r.row);
  r.cols = std::min(r.cols, term::screen_cols - r.col);
  return geometry;
}

}  // namespace kit
