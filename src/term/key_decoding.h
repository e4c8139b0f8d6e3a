#pragma once

#include <cwchar>
#include <optional>

#include "term/key.h"

namespace term {

// Key codes that the terminal's keypad assigns at run time: the extended
// terminfo names of Ctrl-Home and Ctrl-End, or codes of our own bound to
// their raw sequences. 0 when the key cannot be told apart.
struct KeyCodes {
  int ctrl_home = 0;
  int ctrl_end = 0;
  // The function key number Shift-F1 arrives as: F13 as xterm numbers the
  // shifted keys, F11 as rxvt does (its Shift-F1 and Shift-F2 are F11 and F12).
  int first_shift_f = 13;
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

// The key of Alt with a digit, as Meta sends it: Escape, then the digit at
// once. Given the get_wch result that came straight after an Escape, Alt+1
// to Alt+9 are F1 to F9 and Alt+0 is F10, for terminals that keep the
// function keys for themselves (F10 opens the menu of several); anything
// else after the Escape is a key of its own and gives none.
std::optional<Key> alt_digit_key(int get_wch_result, wint_t ch);

}  // namespace term
