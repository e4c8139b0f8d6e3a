#include "term/screen_placement.h"

#include "term/screen_image.h"

namespace term {

Placement place_screen(int lines, int cols) {
  if (lines < screen_rows || cols < screen_cols) return {};
  return {true, (lines - screen_rows) / 2, (cols - screen_cols) / 2};
}

std::vector<std::string> size_notice(int lines, int cols, std::string_view quit_key) {
  const std::string phrases[] = {
      "Grimholt Save Game Editor needs a terminal",
      "of at least " + std::to_string(screen_cols) + " x " + std::to_string(screen_rows),
      "(now " + std::to_string(cols) + " x " + std::to_string(lines) + ")",
      "Press " + std::string(quit_key) + " to quit.",
  };
  std::vector<std::string> notice;
  for (const std::string& phrase : phrases) {
    if (!notice.empty() && static_cast<int>(notice.back().size() + 1 + phrase.size()) <= cols) {
      notice.back() += " " + phrase;
    } else {
      notice.push_back(phrase);
    }
  }
  return notice;
}

std::string control_key_name(unsigned char character) {
  if (character < 0x20) return std::string("Ctrl-") + static_cast<char>('@' + character);
  if (character == 0x7F) return "Ctrl-?";
  return std::string(1, static_cast<char>(character));
}

}  // namespace term
