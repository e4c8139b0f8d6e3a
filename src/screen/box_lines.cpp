#include "screen/box_lines.h"

#include <span>

#include "platform/fixed_text.h"

namespace screen {

void BoxLines::set(int line, std::string_view text) {
  if (line < 0 || line >= line_count) return;
  platform::put_nul_ended(std::span(bytes_).subspan(static_cast<std::size_t>(line * line_bytes), line_bytes), text);
}

std::string_view BoxLines::line(int line) const {
  if (line < 0 || line >= line_count) return {};
  return platform::text_up_to_nul(std::span(bytes_).subspan(static_cast<std::size_t>(line * line_bytes), line_bytes));
}

}  // namespace screen
