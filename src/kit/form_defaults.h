#pragma once

namespace kit {

// What a form takes from the kit when it is created. The form and field
// settings of the program live here.
struct FormDefaults {
  unsigned options = 0;
  bool keep_trailing_blanks = false;
  char yes_letter = 'Y';
  char no_letter = 'N';
};

}  // namespace kit
