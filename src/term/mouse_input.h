#pragma once

#include <optional>

#include "term/key.h"
#include "term/key_decoding.h"
#include "term/screen_placement.h"

struct _win_st;  // curses' WINDOW, kept out of this header with its macros

namespace term {

// Whether the mouse is the program's: its reports are asked for on the
// terminals whose terminfo entry says they send them (kmous).
bool terminal_reports_mouse();

// After get_wch gave the code of a report's start (see KeyCodes): reads the
// rest of the report from `keys` and gives the mouse key at its cell of the
// screen, placed as `placement` says; nothing for a report the program has
// no use for or that falls outside the screen. The rest comes at once with
// the start; a report cut short is dropped with what came of it. The
// window's timeout is `poll_ms` again afterwards.
std::optional<Key> read_mouse_key(_win_st* keys, int poll_ms, int start_code, const KeyCodes& codes,
                                  const Placement& placement);

}  // namespace term
