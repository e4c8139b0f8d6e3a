#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Trailing blanks (0x20 only; a tab is not a blank) become NUL, from the
// last one backwards. Works on a NUL-terminated character array in place.
void trim_trailing_blanks(char* text);

// The same for a std::string: the blanks are removed.
void trim_trailing_blanks(std::string& text);

}  // namespace platform
