/*
 * Matches one string of the loaded terminfo entry, so curses must be set up first.
 */
#include "term/rxvt_conventions.h"

#include <curses.h>

#include <cstring>

namespace term {

bool follows_rxvt_conventions() {
  const char* f13 = tigetstr("kf13");
  return f13 != nullptr && f13 != reinterpret_cast<char*>(-1) && std::strcmp(f13, "\033[25~") == 0;
}

}  // namespace term
