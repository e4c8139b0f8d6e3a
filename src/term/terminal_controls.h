#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "term/attribute_mapping.h"
#include "term/two_number_string.h"

namespace term {

// The strings that set each colour, by curses colour number, expanded the
// first time each is asked for: a screen uses few of the sixteen, and each
// expansion costs a tparm on the terminfo entry that is current then.
class ColourControls {
 public:
  ColourControls() = default;
  // The entry's setaf/setab, or setf/setb (pc_numbering: blue 1, red 4).
  ColourControls(const char* foreground_format, const char* background_format, bool pc_numbering);
  // Each of the sixteen by its exact value in the PC's text mode, for a
  // terminal that shows direct colour.
  static ColourControls direct();

  // The view holds until another colour is first asked for.
  std::string_view foreground(int colour) { return expanded(foreground_, foreground_format_, colour); }
  std::string_view background(int colour) { return expanded(background_, background_format_, colour); }

 private:
  // Where each colour's expansion lies in texts_.
  struct Expansions {
    struct Place {
      std::uint16_t start = 0;
      std::uint16_t length = 0;
    };
    std::array<Place, 16> places{};
    std::bitset<16> made;
  };
  std::string_view expanded(Expansions& expansions, const std::string& format, int colour);

  std::string foreground_format_;
  std::string background_format_;
  bool pc_numbering_ = false;
  bool direct_ = false;
  // Every expansion made so far, back to back.
  std::string texts_;
  Expansions foreground_;
  Expansions background_;
};

// What the frame writer sends to the terminal, fetched once from its
// terminfo entry and passed through tputs (so that padding such as vt100's
// is in the bytes). An empty string is a capability the terminal lacks.
struct TerminalControls {
  DisplayKind kind = DisplayKind::monochrome;
  TwoNumberString cursor_address{nullptr};
  // Moving the lines of a band: the band set as scroll region (csr: top and
  // bottom line), then scrolled up at its bottom line (ind) or down at its
  // top line (ri).
  TwoNumberString scroll_region{nullptr};
  std::string scroll_up;
  std::string scroll_down;
  std::string clear_screen;
  // sgr0, and on a colour display the terminal's own colours back (op).
  std::string plain;
  std::string bold;
  std::string reverse;
  std::string underline;
  ColourControls colours;
  std::string hide_cursor;
  std::string show_cursor;
  std::string strong_cursor;
  // Writing the last cell of the screen scrolls it (automatic margins
  // without the VT100's delayed wrap) unless margins are turned off.
  bool last_cell_scrolls = false;
  std::string margins_off;
  std::string margins_on;
  // The alternate character set's line-drawing characters (acsc), the
  // strings that switch to that set and back, and the one that makes it
  // usable at all on some terminals; all empty where the terminal cannot
  // switch.
  std::string line_characters;
  std::string alternate_on;
  std::string alternate_off;
  std::string alternate_enable;
  // The terminal has a screen of its own for full-screen programs and puts
  // the user's screen back when the program leaves.
  bool restores_screen = false;
  // The cell under a shown cursor is written in reverse video. rxvt draws
  // its cursor as the cell reversed in the terminal's own colours, whatever
  // the cell's: a dark block on the dark background of a field by default,
  // where the cell's own reverse makes it light.
  bool reverse_cursor_cell = false;
};

// Whether the colours the entry has are used; without them the display is
// monochrome.
enum class ColourUse { as_the_terminal_has, none };

// Whether the terminal shows colours given by their red, green and blue:
// its COLORTERM says truecolor or 24bit, or the current entry has RGB (or
// tmux's Tc).
bool shows_direct_colour(std::string_view colorterm);

// From the terminfo entry ncurses has made current. A colour display that
// shows direct colour (as `colorterm`, the value of COLORTERM, or the
// entry says) gets the sixteen colours by their exact values, whatever its
// own palette.
TerminalControls read_terminal_controls(ColourUse colour_use = ColourUse::as_the_terminal_has,
                                        std::string_view colorterm = {});

// Whether the current entry can place the cursor anywhere on the screen;
// without that no screen can be drawn.
bool can_address_cursor();

}  // namespace term
