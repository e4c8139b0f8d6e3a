#pragma once

#include <functional>
#include <memory>

#include "kit/colour_table.h"
#include "kit/form_defaults.h"
#include "kit/message_line.h"
#include "kit/virtual_screen.h"
#include "term/terminal.h"

namespace kit {

struct Sound {
  int hundredths;
  int hz;
};
// A refused key, and the opening of a message box.
inline constexpr Sound low_beep{10, 100};
// A field error written over the message line.
inline constexpr Sound error_beep{30, 500};

// The screen kit of one program run: the virtual screen, the colour table,
// the cursor, the message line and the settings every form starts from.
// Starting it leaves the terminal alone; take_over_screen() enters
// full-screen mode, and close() (or destruction) gives the terminal back.
class Kit {
 public:
  explicit Kit(term::Terminal& terminal);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  term::Terminal& terminal() { return terminal_; }
  VirtualScreen& screen() { return screen_; }
  ColourTable& colours() { return colours_; }
  MessageLine& message_line() { return *message_line_; }
  FormDefaults& form_defaults() { return form_defaults_; }

  // Enters full-screen mode, remembers the cursor and hides it.
  void take_over_screen();
  void clear_screen() { screen_.clear(); }

  void hide_cursor() { cursor_.shape = term::CursorShape::hidden; }
  void place_cursor(int row, int col, term::CursorShape shape);
  void set_cursor_position(int row, int col);
  void restore_cursor() { cursor_ = remembered_cursor_; }
  const term::CursorState& cursor() const { return cursor_; }

  // Shows the screen as it stands, then waits for a key. Changes in the
  // watched folder that come meanwhile go to the files-changed handler, and
  // the wait goes on.
  term::Key read_key();
  // What the program does when files in the watched folder changed; true
  // when that changed the screen. Nothing without one. FilesChangedHandler
  // sets one for a while.
  using FilesChanged = std::function<bool()>;
  const FilesChanged& files_changed_handler() const { return files_changed_; }
  void set_files_changed_handler(FilesChanged handler) { files_changed_ = std::move(handler); }
  // Shows the screen as it stands, without waiting: for work that keeps the
  // program from reading a key for a while, so the user sees what it does.
  // Other drawing reaches the terminal only at the next key.
  void present();
  // Holds the frequency to 40..20000 Hz.
  void beep(int hundredths, int hz);
  void beep(Sound sound) { beep(sound.hundredths, sound.hz); }
  // A key that is refused is ignored after this beep.
  void refuse() { beep(low_beep); }

  // Shows the final screen and leaves full-screen mode.
  void close();

 private:
  term::Terminal& terminal_;
  VirtualScreen screen_;
  ColourTable colours_;
  FormDefaults form_defaults_;
  std::unique_ptr<MessageLine> message_line_;
  FilesChanged files_changed_;
  term::CursorState cursor_{};
  term::CursorState remembered_cursor_{};
  bool full_screen_ = false;
};

}  // namespace kit
