#include "term/ncurses_terminal.h"

#include <curses.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "term/keypad_setup.h"
#include "term/terminfo_display.h"

namespace term {
namespace {

// get_wch gives up after this long, so that a caught signal is acted on soon.
constexpr int key_poll_ms = 100;

attr_t curses_attributes(const CellStyle& style) {
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  if (style.underline) attrs |= A_UNDERLINE;
  return attrs;
}

}  // namespace

NcursesTerminal::NcursesTerminal() : caps_(read_display_caps()) {}

NcursesTerminal::~NcursesTerminal() {
  end_full_screen();
  if (curses_screen_ != nullptr) delscreen(curses_screen_);
}

void NcursesTerminal::start_curses() {
  // Only the character type: number formats and system error texts stay
  // those of the C locale.
  // No locale named, or one that is not installed, leaves plain ASCII, in
  // which not one box line or accented letter can be drawn or typed; the
  // terminals of today all take UTF-8.
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (chosen == nullptr || std::string_view(chosen) == "C" || std::string_view(chosen) == "POSIX") {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  curses_screen_ = newterm(nullptr, stdout, stdin);
  if (curses_screen_ == nullptr) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type ") + (name != nullptr ? name : "(none)"));
  }
  set_term(curses_screen_);
  // raw rather than cbreak: Ctrl-C, Ctrl-Z and Ctrl-Y are keys, not signals.
  raw();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  wtimeout(stdscr, key_poll_ms);
  if (has_colour() && has_colors()) {
    start_color();
    for (const ColourPair& pair : colour_pairs(caps_)) {
      init_pair(static_cast<short>(pair.pair), static_cast<short>(pair.foreground),
                static_cast<short>(pair.background));
    }
  }
  key_codes_ = set_up_keypad();
}

void NcursesTerminal::begin_full_screen() {
  if (full_screen_) return;
  if (curses_screen_ == nullptr) start_curses();
  signals_.emplace();
  full_screen_ = true;
  drawn_placement_.reset();
  draw();
}

void NcursesTerminal::end_full_screen() {
  if (!full_screen_) return;
  curs_set(1);
  endwin();
  signals_.reset();
  full_screen_ = false;
}

void NcursesTerminal::present(const ScreenImage& image, const CursorState& cursor) {
  image_ = image;
  cursor_ = cursor;
  if (full_screen_) draw();
}

void NcursesTerminal::draw() {
  int lines = 0, cols = 0;
  getmaxyx(stdscr, lines, cols);
  const Placement placement = place_screen(lines, cols);
  // The notice moves with every size; the screen only when its place does.
  if (drawn_placement_ != placement || !placement.fits) {
    werase(stdscr);
    drawn_placement_ = placement;
  }
  if (placement.fits) {
    draw_cells(placement);
    draw_cursor(placement);
  } else {
    draw_size_notice(lines, cols);
  }
  wrefresh(stdscr);
}

void NcursesTerminal::draw_cells(const Placement& placement) {
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < screen_cols; ++col) {
      const Cell cell = image_[row][col];
      const CellStyle style = map_attribute(cell.attr, caps_);
      const wchar_t glyph[] = {style.hidden ? L' ' : static_cast<wchar_t>(platform::cp437_to_unicode(cell.ch)), L'\0'};
      cchar_t drawn;
      setcchar(&drawn, glyph, curses_attributes(style), static_cast<short>(style.pair), nullptr);
      mvwadd_wch(stdscr, placement.top + row, placement.left + col, &drawn);
    }
  }
}

void NcursesTerminal::draw_cursor(const Placement& placement) {
  if (cursor_.shape == CursorShape::hidden) {
    curs_set(0);
    return;
  }
  wmove(stdscr, placement.top + cursor_.row, placement.left + cursor_.col);
  // Insert typing gets the very visible cursor where the terminal has one.
  if (cursor_.shape != CursorShape::insert || curs_set(2) == ERR) curs_set(1);
}

void NcursesTerminal::draw_size_notice(int lines, int cols) {
  const std::vector<std::string> notice = size_notice(lines, cols);
  const int top = std::max(0, (lines - static_cast<int>(notice.size())) / 2);
  wattrset(stdscr, A_NORMAL);
  for (std::size_t i = 0; i < notice.size(); ++i) {
    const int left = std::max(0, (cols - static_cast<int>(notice[i].size())) / 2);
    mvwaddstr(stdscr, top + static_cast<int>(i), left, notice[i].c_str());
  }
  curs_set(0);
}

Key NcursesTerminal::read_key() {
  if (!full_screen_) throw std::logic_error("a key was read before the terminal was taken over");
  for (;;) {
    if (const auto signal_number = signals_->pending()) {
      end_full_screen();
      throw TerminationRequested(*signal_number);
    }
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) continue;
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
      draw();
      continue;
    }
    if (!drawn_placement_ || !drawn_placement_->fits) continue;
    return decode_key(result, ch, key_codes_);
  }
}

void NcursesTerminal::sound(int, int) {
  if (full_screen_) {
    beep();
  } else {
    std::fputc('\a', stdout);
    std::fflush(stdout);
  }
}

}  // namespace term

#if defined(__SANITIZE_ADDRESS__)
// ncurses keeps a tree (tsearch) of formatted capabilities for the life of
// the process and frees it only in exit_curses(), which would end the
// program; the leak checker is told not to report it. The quick unwinder
// stops in tsearch, so the library's name is not on the stack to match.
extern "C" const char* __lsan_default_suppressions() { return "leak:libncursesw.so\nleak:tsearch\n"; }
#endif
