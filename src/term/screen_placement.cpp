/*
 * Centres the screen in the terminal, or words the notice for a terminal too small for it. For the
 * notice, phrases wider than the terminal are first cut into pieces, which are then packed in
 * order into as few lines as they fill.
 */
#include "term/screen_placement.h"

#include <algorithm>

#include "platform/joined_text.h"
#include "term/screen_image.h"

namespace term {

Placement place_screen(int lines, int cols) {
  if (lines < screen_rows || cols < screen_cols) return {};
  // An odd line or column is left over below or to the right: 30 lines give top 2, with 3 below.
  return {true, (lines - screen_rows) / 2, (cols - screen_cols) / 2};
}

namespace {

// The pieces a line may break between: whole phrases where they fit the
// width, else their words, and a word wider than the width in slices of it.
std::vector<std::string> breakable_pieces(const std::string& phrase, int cols) {
  // At least 1, since the slice loop steps by it and would never end at 0.
  const auto width = static_cast<std::size_t>(std::max(cols, 1));
  if (phrase.size() <= width) return {phrase};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < phrase.size()) {
    // After the last word find gives npos; the minimum makes that the phrase's end, so the loop
    // stops.
    const std::size_t blank = std::min(phrase.find(' ', start), phrase.size());
    for (std::size_t slice = start; slice < blank; slice += width) {
      pieces.push_back(phrase.substr(slice, std::min(width, blank - slice)));
    }
    start = blank + 1;
  }
  return pieces;
}

}  // namespace

std::vector<std::string> size_notice(int lines, int cols, std::string_view quit_key) {
  const std::string phrases[] = {
      "Grimholt Save Game Editor needs a terminal",
      platform::joined_text({"of at least ", std::to_string(screen_cols), " x ", std::to_string(screen_rows)}),
      platform::joined_text({"(now ", std::to_string(cols), " x ", std::to_string(lines), ")."}),
      platform::joined_text({"Press ", quit_key, " to quit."}),
  };
  std::vector<std::string> notice;
  for (const std::string& phrase : phrases) {
    for (const std::string& piece : breakable_pieces(phrase, cols)) {
      // The 1 is the joining blank: the first two phrases take 42 + 1 + 19 = 62 columns, so at 61
      // the second starts a new line.
      if (!notice.empty() && static_cast<int>(notice.back().size() + 1 + piece.size()) <= cols) {
        notice.back() += " " + piece;
      } else {
        notice.push_back(piece);
      }
    }
  }
  return notice;
}

std::string control_key_name(unsigned char character) {
  // 0x03 gives '@' + 3, so "Ctrl-C".
  if (character < 0x20) return std::string("Ctrl-") + static_cast<char>('@' + character);
  if (character == 0x7F) return "Ctrl-?";
  return std::string(1, static_cast<char>(character));
}

}  // namespace term
