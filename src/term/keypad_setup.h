#pragma once

#include "term/key_decoding.h"

namespace term {

// Teaches the started curses screen the keys its terminfo entry leaves out:
// tmux, xterm and most emulators send xterm sequences for F keys, Shift-F
// keys, Ctrl-Home and Ctrl-End even where the entry (screen, vt100, linux)
// does not list them. Returns the codes Ctrl-Home and Ctrl-End arrive as,
// and with `mouse` those the starts of the mouse's reports arrive as.
KeyCodes set_up_keypad(bool mouse);

}  // namespace term
