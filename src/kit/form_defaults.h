#pragma once

#include "kit/form_keys.h"

namespace kit {

// What a form takes from the kit when it is created. The form and field
// settings of the program live here. Key sets are read while a form runs,
// options, letters and the trailing-blank rule when a form or field is made.
struct FormDefaults {
  unsigned options = 0;
  bool keep_trailing_blanks = false;
  char yes_letter = 'Y';
  char no_letter = 'N';
  KeySet field_keys = original_field_keys();
  KeySet grid_keys = original_grid_keys();
};

}  // namespace kit
