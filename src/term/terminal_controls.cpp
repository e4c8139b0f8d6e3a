#include "term/terminal_controls.h"

#include "term/terminfo_output.h"

#include <curses.h>

namespace term {
namespace {

bool flag(const char* name) { return tigetflag(name) > 0; }

std::string padded(const char* name) { return tputs_bytes(string_capability(name)); }

// setaf/setab number colours as curses does; the older setf/setb as the PC
// does (blue 1, red 4), which swaps them back.
void read_colours(TerminalControls& controls) {
  const int count = controls.kind == DisplayKind::colours16 ? 16 : 8;
  const char* ansi_foreground = string_capability("setaf");
  const char* ansi_background = string_capability("setab");
  const bool ansi = ansi_foreground != nullptr && ansi_background != nullptr;
  const char* foreground = ansi ? ansi_foreground : string_capability("setf");
  const char* background = ansi ? ansi_background : string_capability("setb");
  for (int colour = 0; colour < count; ++colour) {
    const int number = ansi ? colour : curses_colour(colour);
    controls.foreground[static_cast<std::size_t>(colour)] = tparm_bytes(foreground, number);
    controls.background[static_cast<std::size_t>(colour)] = tparm_bytes(background, number);
  }
}

}  // namespace

bool can_address_cursor() { return string_capability("cup") != nullptr; }

TerminalControls read_terminal_controls() {
  TerminalControls controls;
  const bool can_set_colours = (string_capability("setaf") != nullptr && string_capability("setab") != nullptr) ||
                               (string_capability("setf") != nullptr && string_capability("setb") != nullptr);
  controls.kind = classify_display(tigetnum("colors"), can_set_colours);
  controls.cursor_address = CursorAddressing(string_capability("cup"));
  controls.clear_screen = padded("clear");
  controls.plain = padded("sgr0");
  if (controls.kind != DisplayKind::monochrome) {
    controls.plain += padded("op");
    read_colours(controls);
  }
  controls.bold = padded("bold");
  controls.reverse = padded("rev");
  controls.underline = padded("smul");
  controls.hide_cursor = padded("civis");
  controls.show_cursor = padded("cnorm");
  controls.strong_cursor = padded("cvvis");
  controls.last_cell_scrolls = flag("am") && !flag("xenl");
  controls.margins_off = padded("rmam");
  controls.margins_on = padded("smam");
  controls.restores_screen = string_capability("smcup") != nullptr && string_capability("rmcup") != nullptr;
  return controls;
}

}  // namespace term
