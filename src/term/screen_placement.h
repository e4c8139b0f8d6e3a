#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace term {

// Where the 25 x 80 screen goes on a terminal of the given size: centred
// when the terminal is larger; not at all when it is smaller.
struct Placement {
  bool fits = false;
  int top = 0;
  int left = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

Placement place_screen(int lines, int cols);

// Shown instead of the screen while the terminal is too small: as few lines
// as fit its width, broken between phrases, and between words (or inside a
// word) only where a phrase is wider than the terminal, so that no line
// wraps onto the next. It names the key that quits meanwhile.
std::vector<std::string> size_notice(int lines, int cols, std::string_view quit_key);

// How a user would name a control character: "Ctrl-C".
std::string control_key_name(unsigned char character);

}  // namespace term
