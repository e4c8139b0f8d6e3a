#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace reports {

// printf-style text, as the printed sheet and report are specified: "%2d" and
// "%3d" are minimum widths, and a longer number widens its line.
template <class... Values>
std::string formatted(const char* format, Values... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, values...);
  text.pop_back();
  return text;
}

}  // namespace reports
