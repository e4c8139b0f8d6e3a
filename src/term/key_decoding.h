#pragma once

#include <cwchar>

#include "term/key.h"

namespace term {

// Key codes that the terminal's keypad assigns at run time: the extended
// terminfo names of Ctrl-Home and Ctrl-End, or codes of our own bound to
// their raw sequences. 0 when the key cannot be told apart.
struct KeyCodes {
  int ctrl_home = 0;
  int ctrl_end = 0;
  // The starts of the mouse's reports, when the mouse is the program's; the
  // rest of a report follows as characters.
  int sgr_mouse = 0;
  int x10_mouse = 0;
};

// One result of get_wch: get_wch_result is OK for a typed character and
// KEY_CODE_YES for a keypad code in ch. Typed characters become their code
// page 437 form; characters without one, unused control characters and
// unknown keypad codes become keys::unknown.
Key decode_key(int get_wch_result, wint_t ch, const KeyCodes& extended);

}  // namespace term
