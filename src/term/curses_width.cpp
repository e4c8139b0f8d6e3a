/*
 * Settles on a screen width, preferring the text of a variable to the reported number.
 */
#include "term/curses_width.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace term {

int curses_width(const char* columns_variable, int reported_width) {
  if (columns_variable != nullptr) {
    char* end = nullptr;
    // strtol signals overflow through errno and never clears it, so it starts at 0.
    errno = 0;
    const long value = std::strtol(columns_variable, &end, 0);
    if (end != columns_variable && *end == '\0' && errno == 0 && value > 0 && value <= INT_MAX) {
      return static_cast<int>(value);
    }
  }
  return reported_width > 0 ? reported_width : 80;
}

}  // namespace term
