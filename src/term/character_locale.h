#pragma once

#include <string>

namespace term {

// Takes the character type from the environment (LC_ALL, LC_CTYPE, LANG) as
// curses programs do, before the terminal is set up; a locale that is not
// installed leaves the C locale, in which only ASCII is written. Gives the
// codeset's name as the C library spells it ("UTF-8", "ISO-8859-1",
// "ANSI_X3.4-1968").
std::string follow_character_locale();

}  // namespace term
