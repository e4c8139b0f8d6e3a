#include "screen/box_lines.h"

#include <algorithm>
#include <cstring>

namespace screen {

void BoxLines::set(int line, std::string_view text) {
  if (line < 0 || line >= line_count) return;
  char* start = bytes_.data() + line * line_bytes;
  const std::size_t length = std::min<std::size_t>(text.size(), line_bytes - 1);
  std::memcpy(start, text.data(), length);
  start[length] = '\0';
}

std::string_view BoxLines::line(int line) const {
  if (line < 0 || line >= line_count) return {};
  const char* start = bytes_.data() + line * line_bytes;
  return {start, strnlen(start, line_bytes - 1)};
}

}  // namespace screen
