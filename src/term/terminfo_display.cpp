#include "term/terminfo_display.h"

#include <unistd.h>

// term.h names its terminal structure "term", which clashes with our
// namespace; the tag never reaches the linker, so it is renamed here.
#define term terminfo_entry
#include <curses.h>
#include <term.h>
#undef term

namespace term {
namespace {

bool is_string_capability(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

}  // namespace

DisplayCaps read_display_caps() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return {};
  const bool can_set_colours = is_string_capability(tigetstr("setaf")) || is_string_capability(tigetstr("setf")) ||
                               is_string_capability(tigetstr("scp"));
  const DisplayCaps caps = classify_display(tigetnum("colors"), tigetnum("pairs"), can_set_colours);
  del_curterm(cur_term);
  return caps;
}

}  // namespace term
