/*
 * Turns the current terminfo entry into the strings that draw a screen. read_terminal_controls
 * takes one snapshot of the entry, settles the display kind, and fetches colour strings only if
 * that kind is not monochrome. Most strings go through tputs at once; cursor addressing, the
 * scroll region and colours keep their formats and are expanded on use, so the same entry must
 * still be current then.
 */
#include "term/terminal_controls.h"

#include "term/terminfo_output.h"

#include <curses.h>

namespace term {
namespace {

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

std::string_view ColourControls::expanded(Expansions& expansions, const std::string& format, int colour) {
  const auto index = static_cast<std::size_t>(colour & 15);
  Expansions::Place& place = expansions.places[index];
  if (!expansions.made[index]) {
    if (!format.empty()) {
      const std::string text = tparm_bytes(format.c_str(), pc_numbering_ ? curses_colour(colour) : colour);
      // An offset is kept, not a pointer, because appending may move the buffer of texts_. It must
      // be taken before the append: with 10 bytes held and 5 new ones, the place is {10, 5}.
      place = {static_cast<std::uint16_t>(texts_.size()), static_cast<std::uint16_t>(text.size())};
      texts_ += text;
    }
    // Set for an empty format too: its place stays {0, 0}, which gives an empty view.
    expansions.made[index] = true;
  }
  return {texts_.data() + place.start, place.length};
}

bool can_address_cursor() { return current_capabilities().cup != nullptr; }

TerminalControls read_terminal_controls(ColourUse colour_use) {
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
    controls.colours = read_colours(entry);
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
  // All three or none: without smacs and rmacs the characters in acsc could not be switched to, or
  // the normal set not restored.
  if (entry.acsc != nullptr && entry.smacs != nullptr && entry.rmacs != nullptr) {
    controls.line_characters = entry.acsc;
    controls.alternate_on = tputs_bytes(entry.smacs);
    controls.alternate_off = tputs_bytes(entry.rmacs);
    controls.alternate_enable = tputs_bytes(entry.enacs);
  }
  controls.restores_screen = entry.smcup != nullptr && entry.rmcup != nullptr;
  return controls;
}

}  // namespace term
