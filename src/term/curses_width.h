#pragma once

namespace term {

// The width that curses gives a terminal: COLUMNS when it holds a whole
// number above 0 (read as curses reads it, so "0x50" is 80), else the width
// that the terminal reports, else 80.
int curses_width(const char* columns_variable, int reported_width);

}  // namespace term
