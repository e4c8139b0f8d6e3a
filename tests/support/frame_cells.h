#pragma once

#include <vector>

#include "kit/rect.h"
#include "term/key.h"
#include "term/screen_image.h"

namespace test_support {

// A click on every cell of a window's frame at `outer`, and, with
// `shadow`, on every cell of the shadow it casts, the screen's own only.
inline std::vector<term::Key> clicks_on_frame(const kit::Rect& outer, bool shadow) {
  std::vector<kit::Rect> parts = {{outer.row, outer.col, 1, outer.cols},
                                  {outer.bottom(), outer.col, 1, outer.cols},
                                  {outer.row + 1, outer.col, outer.rows - 2, 1},
                                  {outer.row + 1, outer.right(), outer.rows - 2, 1}};
  if (shadow) {
    for (const kit::Rect& band : kit::shadow_bands(outer)) parts.push_back(band);
  }
  std::vector<term::Key> clicks;
  for (const kit::Rect& part : parts) {
    for (int row = part.row; row <= part.bottom(); ++row) {
      for (int col = part.col; col <= part.right(); ++col) {
        if (row >= 0 && row < term::screen_rows && col >= 0 && col < term::screen_cols) {
          clicks.push_back(term::Key::mouse(term::keys::click, row, col));
        }
      }
    }
  }
  return clicks;
}

}  // namespace test_support
