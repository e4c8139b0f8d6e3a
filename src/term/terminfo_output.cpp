#include "term/terminfo_output.h"

#include <curses.h>
// term.h names its terminal structure "term", which clashes with our
// namespace, and defines every capability's long name as a macro, which
// reads the current entry directly.
#define term terminfo_entry
#include <term.h>
#undef term

namespace term {
namespace {

// tputs hands every byte to a plain function with no room for a pointer to
// where it should go, so the string being filled is noted here for the
// length of one call.
thread_local std::string* tputs_target = nullptr;

extern "C" int append_to_target(int byte) {
  tputs_target->push_back(static_cast<char>(byte));
  return byte;
}

// A cancelled string counts as absent.
const char* present(const char* value) { return value == reinterpret_cast<const char*>(-1) ? nullptr : value; }

}  // namespace

Capabilities current_capabilities() {
  return {
      .cup = present(cursor_address),
      .csr = present(change_scroll_region),
      .ind = present(scroll_forward),
      .ri = present(scroll_reverse),
      .clear = present(clear_screen),
      .sgr0 = present(exit_attribute_mode),
      .op = present(orig_pair),
      .bold = present(enter_bold_mode),
      .rev = present(enter_reverse_mode),
      .smul = present(enter_underline_mode),
      .civis = present(cursor_invisible),
      .cnorm = present(cursor_normal),
      .cvvis = present(cursor_visible),
      .rmam = present(exit_am_mode),
      .smam = present(enter_am_mode),
      .smcup = present(enter_ca_mode),
      .rmcup = present(exit_ca_mode),
      .setaf = present(set_a_foreground),
      .setab = present(set_a_background),
      .setf = present(set_foreground),
      .setb = present(set_background),
      .acsc = present(acs_chars),
      .smacs = present(enter_alt_charset_mode),
      .rmacs = present(exit_alt_charset_mode),
      .enacs = present(ena_acs),
      .colors = max_colors,
      .am = auto_right_margin != 0,
      .xenl = eat_newline_glitch != 0,
  };
}

std::string tputs_bytes(const char* value) {
  std::string bytes;
  if (value == nullptr) return bytes;
  tputs_target = &bytes;
  tputs(value, 1, append_to_target);
  tputs_target = nullptr;
  return bytes;
}

std::string tparm_bytes(const char* format, int first, int second) {
  if (format == nullptr) return {};
  return tputs_bytes(tiparm(format, first, second));
}

}  // namespace term
