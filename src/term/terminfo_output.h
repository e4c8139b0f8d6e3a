#pragma once

#include <string>

namespace term {

// Reads the terminfo entry ncurses has made current (newterm or setupterm).

// The capability's value, or nullptr when the entry has no such string.
const char* string_capability(const char* name);

// The bytes tputs sends for a capability value, padding included; empty for
// nullptr.
std::string tputs_bytes(const char* value);

// The same for a parametrised capability (tparm first); empty for nullptr.
std::string tparm_bytes(const char* format, int first, int second = 0);

}  // namespace term
