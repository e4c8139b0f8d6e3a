#include "term/terminal_controls.h"

#include "term/rxvt_conventions.h"
#include "term/terminfo_output.h"

#include <curses.h>

#include <array>
#include <string>

namespace term {
namespace {

// The PC's text-mode colours (the VGA's default palette) as 0xRRGGBB, by PC
// number.
constexpr std::array<int, 16> kPcColourValues = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// "R;G;B" of a curses colour number 0..15; curses_colour swaps the numbers
// both ways.
std::string direct_colour_values(int colour) {
  const int value = kPcColourValues[static_cast<std::size_t>(curses_colour(colour & 15))];
  std::string text = std::to_string(value >> 16);
  text += ';';
  text += std::to_string((value >> 8) & 0xFF);
  text += ';';
  text += std::to_string(value & 0xFF);
  return text;
}

// setaf/setab number colours as curses does; the older setf/setb as the PC
// does, which swaps them back.
ColourControls read_colours(const Capabilities& entry) {
  // An entry with setaf but no setab falls through to setf and setb, so that foreground and
  // background always share one numbering.
  if (entry.setaf != nullptr && entry.setab != nullptr) return {entry.setaf, entry.setab, false};
  return {entry.setf, entry.setb, true};
}

}  // namespace

ColourControls::ColourControls(const char* foreground_format, const char* background_format, bool pc_numbering)
    : foreground_format_(foreground_format != nullptr ? foreground_format : ""),
      background_format_(background_format != nullptr ? background_format : ""),
      pc_numbering_(pc_numbering) {}

// The SGR of direct colour that every terminal showing it reads: a terminfo
// entry's own direct setaf (xterm-direct's) takes the values below 8 for
// palette numbers, which would make black and blue the palette's.
ColourControls ColourControls::direct() {
  ColourControls controls("\033[38;2;", "\033[48;2;", false);
  controls.direct_ = true;
  return controls;
}

std::string_view ColourControls::expanded(Expansions& expansions, const std::string& format, int colour) {
  const auto index = static_cast<std::size_t>(colour & 15);
  Expansions::Place& place = expansions.places[index];
  if (!expansions.made[index]) {
    if (!format.empty()) {
      const std::string text = direct_ ? format + direct_colour_values(colour) + "m"
                                       : tparm_bytes(format.c_str(), pc_numbering_ ? curses_colour(colour) : colour);
      place = {static_cast<std::uint16_t>(texts_.size()), static_cast<std::uint16_t>(text.size())};
      texts_ += text;
    }
    expansions.made[index] = true;
  }
  return {texts_.data() + place.start, place.length};
}

bool can_address_cursor() { return current_capabilities().cup != nullptr; }

bool shows_direct_colour(std::string_view colorterm) {
  if (colorterm == "truecolor" || colorterm == "24bit") return true;
  // RGB is a flag in some entries, a number or a string in others.
  const char* rgb = tigetstr("RGB");
  return tigetflag("RGB") > 0 || tigetnum("RGB") > 0 || (rgb != nullptr && rgb != reinterpret_cast<char*>(-1)) ||
         tigetflag("Tc") > 0;
}

TerminalControls read_terminal_controls(ColourUse colour_use, std::string_view colorterm) {
  const Capabilities entry = current_capabilities();
  TerminalControls controls;
  const bool can_set_colours =
      colour_use == ColourUse::as_the_terminal_has &&
      ((entry.setaf != nullptr && entry.setab != nullptr) || (entry.setf != nullptr && entry.setb != nullptr));
  controls.kind = classify_display(entry.colors, can_set_colours);
  controls.cursor_address = TwoNumberString(entry.cup);
  controls.scroll_region = TwoNumberString(entry.csr);
  controls.scroll_up = tputs_bytes(entry.ind);
  controls.scroll_down = tputs_bytes(entry.ri);
  controls.clear_screen = tputs_bytes(entry.clear);
  controls.plain = tputs_bytes(entry.sgr0);
  if (controls.kind != DisplayKind::monochrome) {
    controls.plain += tputs_bytes(entry.op);
    if (shows_direct_colour(colorterm)) {
      controls.kind = DisplayKind::colours16;
      controls.colours = ColourControls::direct();
    } else {
      controls.colours = read_colours(entry);
    }
  }
  controls.bold = tputs_bytes(entry.bold);
  controls.reverse = tputs_bytes(entry.rev);
  controls.underline = tputs_bytes(entry.smul);
  controls.hide_cursor = tputs_bytes(entry.civis);
  controls.show_cursor = tputs_bytes(entry.cnorm);
  controls.strong_cursor = tputs_bytes(entry.cvvis);
  controls.last_cell_scrolls = entry.am && !entry.xenl;
  controls.margins_off = tputs_bytes(entry.rmam);
  controls.margins_on = tputs_bytes(entry.smam);
  if (entry.acsc != nullptr && entry.smacs != nullptr && entry.rmacs != nullptr) {
    controls.line_characters = entry.acsc;
    controls.alternate_on = tputs_bytes(entry.smacs);
    controls.alternate_off = tputs_bytes(entry.rmacs);
    controls.alternate_enable = tputs_bytes(entry.enacs);
  }
  controls.restores_screen = entry.smcup != nullptr && entry.rmcup != nullptr;
  controls.reverse_cursor_cell = !controls.reverse.empty() && follows_rxvt_conventions();
  return controls;
}

}  // namespace term
