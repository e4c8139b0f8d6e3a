#include "term/ncurses_terminal.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "term/character_locale.h"
#include "term/curses_width.h"
#include "term/input_end.h"
#include "platform/folder_watch.h"
#include "term/key_wait.h"
#include "term/keypad_setup.h"
#include "term/mouse_input.h"
#include "term/mouse_reports.h"

namespace term {
namespace {

// get_wch never waits: the program waits in one place for keys, the
// watched folder and signals alike (next_key), and costs nothing meanwhile.
constexpr int no_wait = 0;

std::string terminal_type() {
  const char* name = std::getenv("TERM");
  return name != nullptr && *name != '\0' ? name : "(none)";
}

// Sets an environment variable for the life of the object, then puts back
// what was there before.
class TemporaryEnvironmentValue {
 public:
  TemporaryEnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value, 1);
  }
  ~TemporaryEnvironmentValue() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  TemporaryEnvironmentValue(const TemporaryEnvironmentValue&) = delete;
  TemporaryEnvironmentValue& operator=(const TemporaryEnvironmentValue&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

int reported_width() {
  winsize size{};
  return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// What the terminal says of its size now, or `known` when it says nothing.
TerminalSize reported_size(const TerminalSize& known) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return known;
  return {size.ws_row, size.ws_col};
}

// Curses is never asked to draw, yet it keeps three windows the size of the
// terminal (about 170 KiB for 80 x 25); made one column wide they cost next
// to nothing. Curses still works out the number of lines, which endwin()
// needs to leave the cursor on the last one.
SCREEN* new_narrow_curses_screen() {
  const TemporaryEnvironmentValue one_column("COLUMNS", "1");
  return newterm(nullptr, stdout, stdin);
}

void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal has gone; a hang-up follows
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

NcursesTerminal::NcursesTerminal(bool mouse) {
  const std::string codeset = follow_character_locale();
  termios modes{};
  if (tcgetattr(STDOUT_FILENO, &modes) == 0) {
    user_modes_ = modes;
    if (modes.c_cc[VINTR] != _POSIX_VDISABLE) interrupt_character_ = modes.c_cc[VINTR];
    suspend_character_ = modes.c_cc[VSUSP] != _POSIX_VDISABLE ? std::optional(modes.c_cc[VSUSP]) : std::nullopt;
  }
  const int width = curses_width(std::getenv("COLUMNS"), reported_width());
  curses_screen_ = new_narrow_curses_screen();
  if (curses_screen_ == nullptr) throw std::runtime_error("cannot use the terminal type " + terminal_type());
  set_term(curses_screen_);
  size_ = TerminalSize{LINES, width};
  // newterm already puts the terminal into curses' modes; until the screen
  // is taken over it stays the user's, for the messages of an early end.
  if (user_modes_) tcsetattr(STDOUT_FILENO, TCSADRAIN, &*user_modes_);
  // The curses screen is not freed here either (see the destructor).
  if (!can_address_cursor()) {
    throw std::runtime_error("the terminal type " + terminal_type() +
                             " cannot place the cursor, so no screen can be drawn on it");
  }
  mouse_ = mouse && terminal_reports_mouse();
  const char* colorterm = std::getenv("COLORTERM");
  TerminalControls controls =
      read_terminal_controls(ColourUse::as_the_terminal_has, colorterm != nullptr ? colorterm : "");
  GlyphTable glyphs = GlyphTable::for_codeset(codeset, controls.line_characters);
  writer_.emplace(std::move(controls), std::move(glyphs));
  output_.reserve(16384);
}

// The curses screen is not freed: there is one for the life of the process,
// and freeing its windows would cost more than all the rest of shutting
// down. (Freeing one that was never taken over would also make curses send
// its start, the full-screen mode, as the last thing on the user's screen.)
NcursesTerminal::~NcursesTerminal() { end_full_screen(); }

void NcursesTerminal::show_without_colour() { writer_->replace_controls(read_terminal_controls(ColourUse::none)); }

void NcursesTerminal::begin_full_screen() {
  if (full_screen_) return;
  if (taken_over_once_) throw std::logic_error("the terminal is taken over only once");
  taken_over_once_ = true;
  // raw rather than cbreak: Ctrl-C, Ctrl-Z and Ctrl-Y are keys, not signals.
  raw();
  noecho();
  // Keys are read through a pad, which get_wch never refreshes: curses must
  // not draw over the frames.
  key_window_ = newpad(1, 1);
  keypad(key_window_, TRUE);
  set_escdelay(25);
  wtimeout(key_window_, no_wait);
  key_codes_ = set_up_keypad(mouse_);
  // Makes curses send its own start now (the terminal's full-screen mode
  // and keypad mode), before the first frame; some terminals would get it
  // only at endwin otherwise.
  curs_set(0);
  std::fflush(stdout);
  if (mouse_) write_all(kMouseTrackingOn);
  signals_.emplace();
  stops_.emplace();
  full_screen_ = true;
  notice_shown_ = false;
  writer_->invalidate();
}

void NcursesTerminal::end_full_screen() {
  if (!full_screen_) return;
  // A terminal that puts the user's screen back would never show the last
  // frame; one that does not keeps it.
  if (frame_pending_ && !writer_->controls().restores_screen) draw();
  frame_pending_ = false;
  output_.clear();
  if (mouse_) output_ += kMouseTrackingOff;
  writer_->write_hand_back(output_);
  write_out();
  endwin();
  delwin(key_window_);
  key_window_ = nullptr;
  signals_.reset();
  stops_.reset();
  full_screen_ = false;
  image_ = nullptr;
}

void NcursesTerminal::present(const ScreenImage& image, const CursorState& cursor) {
  image_ = &image;
  cursor_ = cursor;
  frame_pending_ = full_screen_;
}

void NcursesTerminal::flush() {
  if (frame_pending_) draw();
}

void NcursesTerminal::draw() {
  const auto [lines, cols] = size_;
  const Placement placement = place_screen(lines, cols);
  output_.clear();
  notice_shown_ = !placement.fits;
  if (placement.fits) {
    // Before the first frame is presented there is nothing to show yet.
    if (image_ != nullptr) writer_->write_screen(*image_, cursor_, placement, size_, output_);
  } else {
    writer_->write_notice(size_notice(lines, cols, control_key_name(interrupt_character_)), size_, output_);
  }
  write_out();
  frame_pending_ = false;
}

void NcursesTerminal::write_out() {
  write_all(output_);
  output_.clear();
}

// The terminal goes back as at the end, the screen the user saw stays with
// the program (and with it an edit in progress), and comes back whole.
void NcursesTerminal::stop_for_the_shell(StopSignals::Whom whom) {
  output_.clear();
  if (mouse_) output_ += kMouseTrackingOff;
  writer_->write_hand_back(output_);
  write_out();
  endwin();
  stops_->stop(whom);
  stops_->take_continued();
  // The user may have changed the terminal's modes meanwhile; they are the
  // ones to give back at the end.
  def_shell_mode();
  // Curses' own return from endwin: its modes, keypad and full-screen mode.
  doupdate();
  take_over_after_continue();
}

void NcursesTerminal::take_over_after_continue() {
  reset_prog_mode();
  // Again after a stop that gave the terminal back; harmless after one
  // from outside that did not.
  if (mouse_) write_all(kMouseTrackingOn);
  // A resize while stopped reached the shell, not the program.
  size_ = reported_size(size_);
  resize_term(size_.lines, 1);
  writer_->invalidate();
  draw();
}

Key NcursesTerminal::read_key() {
  if (!full_screen_) throw std::logic_error("a key was read before the terminal was taken over");
  if (frame_pending_) draw();
  for (;;) {
    if (const auto signal_number = signals_->pending()) {
      end_full_screen();
      throw TerminationRequested(*signal_number);
    }
    if (stops_->take_stop_request()) stop_for_the_shell(StopSignals::Whom::process);
    if (stops_->take_continued()) take_over_after_continue();
    wint_t ch = 0;
    bool folder_changed = false;
    const int result = next_key(ch, folder_changed);
    if (folder_changed) return keys::files_changed;
    if (result == ERR) {
      // Bytes that are no character of the locale's codeset: a key typed
      // that no screen can take.
      if (errno == EILSEQ && !notice_shown_) return keys::unknown;
      // A terminal that ends or fails counts as one that hung up.
      if (input_has_ended(STDIN_FILENO)) {
        end_full_screen();
        throw TerminationRequested(SIGHUP);
      }
      continue;
    }
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
      // The size is the terminal's own word: curses makes its windows the
      // new size, but leaves them one column wide after a SIGWINCH without
      // a change. They go back to one column once it is known.
      size_ = reported_size(TerminalSize{LINES, COLS});
      resize_term(size_.lines, 1);
      writer_->invalidate();
      draw();
      continue;
    }
    if (result == OK && suspend_character_ && ch == *suspend_character_ && stops_->stopping_allowed()) {
      stop_for_the_shell(StopSignals::Whom::process_group);
      continue;
    }
    if (notice_shown_) {
      // The one way out for a user who cannot make the terminal larger.
      if (result == OK && ch == interrupt_character_) {
        end_full_screen();
        throw TerminationRequested(SIGINT);
      }
      continue;
    }
    const int code = static_cast<int>(ch);
    if (result == KEY_CODE_YES && mouse_ && (code == key_codes_.sgr_mouse || code == key_codes_.x10_mouse)) {
      const Placement placement = place_screen(size_.lines, size_.cols);
      if (const auto key = read_mouse_key(key_window_, no_wait, code, key_codes_, placement)) {
        return *key;
      }
      continue;
    }
    if (result == OK && ch == 27) return escape_or_alt_digit();
    return decode_key(result, ch, key_codes_);
  }
}

int NcursesTerminal::next_key(wint_t& ch, bool& folder_changed) {
  errno = 0;
  int result = wget_wch(key_window_, &ch);
  if (result != ERR || errno == EILSEQ) return result;
  const KeyWait wait;
  // Caught before they were held: the loop acts on them first.
  if (signals_->pending() || stops_->any_noted()) return ERR;
  // What came before they were held, a resize among them.
  errno = 0;
  result = wget_wch(key_window_, &ch);
  if (result != ERR || errno == EILSEQ) return result;
  const int watched = watch_ != nullptr ? watch_->descriptor() : -1;
  folder_changed = wait.wait(STDIN_FILENO, watched) == KeyWait::Woken::watch && watch_->take_changes();
  errno = 0;
  return ERR;
}

// Meta sends the digit with the Escape, so it is there already when curses
// gives the Escape (after its Escape delay); an Escape pressed alone has
// nothing behind it, and waits no longer for this (get_wch never waits).
Key NcursesTerminal::escape_or_alt_digit() {
  wint_t next = 0;
  const int result = wget_wch(key_window_, &next);
  if (const auto key = alt_digit_key(result, next)) return *key;
  if (result == OK) {
    unget_wch(static_cast<wchar_t>(next));
  } else if (result == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
  }
  return keys::escape;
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
