/*
 * Answers what a test should expect of a terminal type: how a role's cells look and which
 * abilities the terminal has. All of it comes from one constant table with a row per type, and the
 * four public functions find their row through the same lookup. A type without a row therefore
 * throws from whichever function is asked first.
 */
#include "e2e/terminal_kinds.h"

#include <array>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

struct TerminalKind {
  std::string_view term;
  bool alternate_screen;
  bool hides_cursor;
  // Its terminfo entry names the mouse's reports (kmous).
  bool reports_mouse;
  // Indexed by ColourRole.
  std::array<CellLook, 4> looks;
};

constexpr int dflt = CellLook::default_colour;

const std::array<TerminalKind, 3> kKinds = {{
    {"tmux-256color",
     true,
     true,
     true,
     {{{.foreground = 15, .background = 4},
       {.foreground = 8, .background = 0},
       {.foreground = 6, .background = 0},
       {.foreground = 0, .background = 6}}}},
    {"screen",
     true,
     true,
     true,
     {{{.foreground = 7, .background = 4, .bold = true},
       {.foreground = 0, .background = 0, .bold = true},
       {.foreground = 6, .background = 0},
       {.foreground = 0, .background = 6}}}},
    // Reverse for a light background, nothing for the rest.
    {"vt100",
     false,
     false,
     false,
     {{{.foreground = dflt, .background = dflt, .reverse = true}, {}, {}, {.reverse = true}}}},
}};

// The match is exact, so "screen-256color" does not find "screen". The reference points into the
// constant table and stays valid after the call.
const TerminalKind& kind_of(std::string_view term) {
  for (const TerminalKind& kind : kKinds) {
    if (kind.term == term) return kind;
  }
  throw std::invalid_argument("no expected looks for the terminal type " + std::string(term));
}

}  // namespace

CellLook expected_look(ColourRole role, std::string_view term) {
  // The enumerator's value is the index, unchecked, so looks must keep the order of ColourRole:
  // menu is 3, which under screen gives foreground 0 on background 6.
  return kind_of(term).looks[static_cast<std::size_t>(role)];
}

bool has_alternate_screen(std::string_view term) { return kind_of(term).alternate_screen; }

bool can_hide_cursor(std::string_view term) { return kind_of(term).hides_cursor; }

bool reports_mouse(std::string_view term) { return kind_of(term).reports_mouse; }

}  // namespace e2e
