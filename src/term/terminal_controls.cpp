#include "term/terminal_controls.h"

#include "term/terminfo_output.h"

#include <curses.h>

namespace term {
namespace {

bool flag(const char* name) { return tigetflag(name) > 0; }

std::string padded(const char* name) { return tputs_bytes(string_capability(name)); }

// setaf/setab number colours as curses does; the older setf/setb as the PC
// does, which swaps them back.
ColourControls read_colours() {
  const char* ansi_foreground = string_capability("setaf");
  const char* ansi_background = string_capability("setab");
  if (ansi_foreground != nullptr && ansi_background != nullptr) return {ansi_foreground, ansi_background, false};
  return {string_capability("setf"), string_capability("setb"), true};
}

}  // namespace

ColourControls::ColourControls(const char* foreground_format, const char* background_format, bool pc_numbering)
    : foreground_format_(foreground_format != nullptr ? foreground_format : ""),
      background_format_(background_format != nullptr ? background_format : ""),
      pc_numbering_(pc_numbering) {}

const std::string& ColourControls::expanded(Expansions& expansions, const std::string& format, int colour) {
  const auto index = static_cast<std::size_t>(colour & 15);
  if (!expansions.made[index]) {
    if (!format.empty()) expansions.texts[index] = tparm_bytes(format.c_str(), pc_numbering_ ? curses_colour(colour) : colour);
    expansions.made[index] = true;
  }
  return expansions.texts[index];
}

bool can_address_cursor() { return string_capability("cup") != nullptr; }

TerminalControls read_terminal_controls() {
  TerminalControls controls;
  const bool can_set_colours = (string_capability("setaf") != nullptr && string_capability("setab") != nullptr) ||
                               (string_capability("setf") != nullptr && string_capability("setb") != nullptr);
  controls.kind = classify_display(tigetnum("colors"), can_set_colours);
  controls.cursor_address = TwoNumberString(string_capability("cup"));
  controls.scroll_region = TwoNumberString(string_capability("csr"));
  controls.scroll_up = padded("ind");
  controls.scroll_down = padded("ri");
  controls.clear_screen = padded("clear");
  controls.plain = padded("sgr0");
  if (controls.kind != DisplayKind::monochrome) {
    controls.plain += padded("op");
    controls.colours = read_colours();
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
