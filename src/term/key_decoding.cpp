/*
 * Turns one get_wch result into a Key. decode_key chooses by the result: typed characters go
 * through the code page 437 table, keypad codes through the curses names and the codes in
 * KeyCodes. Anything without a match becomes keys::unknown, so a caller gets a key even for a
 * failed read. alt_digit_key stands apart, for the result read straight after an Escape.
 */
#include "term/key_decoding.h"

#include <curses.h>

#include "platform/cp437.h"

namespace term {
namespace {

Key decode_character(wint_t ch) {
  switch (ch) {
    case L'\r':
    case L'\n': return keys::enter;
    case L'\t': return keys::tab;
    case 8:
    case 127: return keys::backspace;
    case 25: return keys::ctrl_y;
    case 27: return keys::escape;
    default: break;
  }
  if (ch < 0x20) return keys::unknown;
  const auto code = platform::unicode_to_cp437(static_cast<char32_t>(ch));
  // A code below 32 would equal a control key, 27 being Escape, so it is refused.
  if (!code || *code < 0x20) return keys::unknown;
  return Key::character(*code);
}

Key decode_keypad(int code, const KeyCodes& extended) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return keys::f(code - KEY_F(0));
  // Ten codes from first_shift_f on: with 13, KEY_F(13) gives 13 - 13 + 1, Shift-F1, and KEY_F(11)
  // falls through to unknown.
  if (code >= KEY_F(extended.first_shift_f) && code < KEY_F(extended.first_shift_f + 10)) {
    return keys::shift_f(code - KEY_F(extended.first_shift_f) + 1);
  }
  // These codes are known only at run time, so they cannot be case labels.
  if (extended.ctrl_home != 0 && code == extended.ctrl_home) return keys::ctrl_home;
  if (extended.ctrl_end != 0 && code == extended.ctrl_end) return keys::ctrl_end;
  switch (code) {
    case KEY_ENTER: return keys::enter;
    case KEY_BACKSPACE: return keys::backspace;
    case KEY_BTAB: return keys::shift_tab;
    case KEY_IC: return keys::ins;
    case KEY_DC: return keys::del;
    // VT220 keyboards have Find and Select where PCs have Home and End.
    case KEY_HOME:
    case KEY_FIND: return keys::home;
    case KEY_END:
    case KEY_SELECT: return keys::end;
    case KEY_PPAGE: return keys::pg_up;
    case KEY_NPAGE: return keys::pg_dn;
    case KEY_UP: return keys::up;
    case KEY_DOWN: return keys::down;
    case KEY_LEFT: return keys::left;
    case KEY_RIGHT: return keys::right;
    default: return keys::unknown;
  }
}

}  // namespace

Key decode_key(int get_wch_result, wint_t ch, const KeyCodes& extended) {
  if (get_wch_result == OK) return decode_character(ch);
  if (get_wch_result == KEY_CODE_YES) return decode_keypad(static_cast<int>(ch), extended);
  return keys::unknown;
}

std::optional<Key> alt_digit_key(int get_wch_result, wint_t ch) {
  if (get_wch_result != OK || ch < L'0' || ch > L'9') return std::nullopt;
  return ch == L'0' ? keys::f10 : keys::f(static_cast<int>(ch - L'0'));
}

}  // namespace term
