#include "term/character_locale.h"

#include <langinfo.h>

#include <clocale>

namespace term {

// Only the character type: number formats and system error texts stay
// those of the C locale, as the program's own texts are English.
std::string follow_character_locale() {
  std::setlocale(LC_CTYPE, "");
  return nl_langinfo(CODESET);
}

}  // namespace term
