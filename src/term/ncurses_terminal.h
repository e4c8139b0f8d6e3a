#pragma once

#include <termios.h>

#include <cwchar>
#include <optional>
#include <string>

#include "term/frame_writer.h"
#include "term/key_decoding.h"
#include "term/screen_placement.h"
#include "term/stop_signals.h"
#include "term/terminal.h"
#include "term/termination_signals.h"

struct screen;   // ncurses' SCREEN, kept out of this header with its macros
struct _win_st;  // and its WINDOW

namespace term {

// The user's terminal. ncursesw sets it up (raw mode, keypad keys, resize,
// the terminfo entry, giving it back); the frames are written by our own
// frame writer, one write() each, and curses never draws a window.
//
// Making one reads the terminal's entry and leaves the terminal as it was;
// a type that is unknown or cannot place the cursor is refused with
// std::runtime_error. begin_full_screen() takes the terminal over, and
// end_full_screen() or destruction gives it back as it was. While full
// screen, SIGTERM and SIGHUP, and the interrupt key while the screen does
// not fit, make read_key() give the terminal back and throw
// TerminationRequested; keys that end or fail to be read count as SIGHUP.
// The suspend key (Ctrl-Z) and SIGTSTP give the terminal back and stop the
// program; once continued it takes the terminal over again and draws the
// whole screen, and read_key() goes on waiting.
class NcursesTerminal : public Terminal {
 public:
  // With `mouse`, clicks and the wheel come as mouse keys while the screen
  // is taken over, on terminals that report them; without, the mouse stays
  // the terminal's.
  explicit NcursesTerminal(bool mouse = true);
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  bool has_colour() const override { return writer_->controls().kind != DisplayKind::monochrome; }
  void show_without_colour() override;
  // Only once in the life of the object.
  void begin_full_screen() override;
  void end_full_screen() override;
  // Shown when the program next waits for a key, so that no frame is
  // written that nobody would see. The image is not copied: it must stay
  // as it is until the next present() or end_full_screen().
  void present(const ScreenImage& image, const CursorState& cursor) override;
  void flush() override;
  // Keys typed while the terminal is too small for the screen are dropped:
  // the user cannot see what they would act on.
  Key read_key() override;
  void set_folder_watch(platform::FolderWatch* watch) override { watch_ = watch; }
  // A terminal bell has neither pitch nor length.
  void sound(int hundredths, int hz) override;

 private:
  void draw();
  // One key if one is there (get_wch's result); otherwise waits for one, a
  // change in the watched folder (`folder_changed`) or a signal, and gives
  // ERR.
  int next_key(wint_t& ch, bool& folder_changed);
  // After an Escape: Alt with a digit, or the Escape alone.
  Key escape_or_alt_digit();
  void write_out();
  void stop_for_the_shell(StopSignals::Whom whom);
  // Once the process is continued, also after a stop from outside
  // (SIGSTOP): the program's terminal modes again and the whole screen.
  void take_over_after_continue();

  ::screen* curses_screen_ = nullptr;
  _win_st* key_window_ = nullptr;
  std::optional<termios> user_modes_;
  unsigned char interrupt_character_ = 0x03;
  // None when the user's terminal has the suspend key turned off.
  std::optional<unsigned char> suspend_character_ = 0x1A;
  std::optional<FrameWriter> writer_;
  std::string output_;
  bool full_screen_ = false;
  bool taken_over_once_ = false;
  bool frame_pending_ = false;
  bool notice_shown_ = false;
  // The terminal's, as curses works it out; curses' own windows are
  // narrower (see the constructor).
  TerminalSize size_{};
  KeyCodes key_codes_;
  bool mouse_ = false;
  // The caller's, from the last present(); none before the first or after
  // the terminal is given back.
  const ScreenImage* image_ = nullptr;
  CursorState cursor_{CursorShape::hidden, 0, 0};
  std::optional<TerminationSignals> signals_;
  std::optional<StopSignals> stops_;
  platform::FolderWatch* watch_ = nullptr;
};

}  // namespace term
