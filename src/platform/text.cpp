/*
 * Strips trailing spaces in place, with one overload for each kind of string.
 */
#include "platform/text.h"

#include <cstring>

namespace platform {

void trim_trailing_blanks(char* text) {
  for (std::size_t length = std::strlen(text); length > 0 && text[length - 1] == ' '; --length) {
    text[length - 1] = '\0';
  }
}

void trim_trailing_blanks(std::string& text) {
  const auto last = text.find_last_not_of(' ');
  // When nothing but blanks is found, or nothing at all, the whole string goes.
  text.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace platform
