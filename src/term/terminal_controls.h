#pragma once

#include <array>
#include <string>

#include "term/attribute_mapping.h"
#include "term/cursor_addressing.h"

namespace term {

// What the frame writer sends to the terminal, fetched once from its
// terminfo entry and passed through tputs (so that padding such as vt100's
// is in the bytes). An empty string is a capability the terminal lacks.
struct TerminalControls {
  DisplayKind kind = DisplayKind::monochrome;
  CursorAddressing cursor_address{nullptr};
  std::string clear_screen;
  // sgr0, and on a colour display the terminal's own colours back (op).
  std::string plain;
  std::string bold;
  std::string reverse;
  std::string underline;
  // By curses colour number; the eight or sixteen the display kind uses.
  std::array<std::string, 16> foreground;
  std::array<std::string, 16> background;
  std::string hide_cursor;
  std::string show_cursor;
  std::string strong_cursor;
  // Writing the last cell of the screen scrolls it (automatic margins
  // without the VT100's delayed wrap) unless margins are turned off.
  bool last_cell_scrolls = false;
  std::string margins_off;
  std::string margins_on;
  // The terminal has a screen of its own for full-screen programs and puts
  // the user's screen back when the program leaves.
  bool restores_screen = false;
};

// From the terminfo entry ncurses has made current.
TerminalControls read_terminal_controls();

// Whether the current entry can place the cursor anywhere on the screen;
// without that no screen can be drawn.
bool can_address_cursor();

}  // namespace term
