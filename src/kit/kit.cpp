#include "kit/kit.h"

#include <algorithm>

namespace kit {

Kit::Kit(term::Terminal& terminal)
    : terminal_(terminal), colours_(terminal.has_colour()), message_line_(std::make_unique<MessageLine>(*this)) {}

// The message line refers back to this kit, so it is destroyed first, while the other members
// still exist.
Kit::~Kit() {
  message_line_.reset();
  close();
}

void Kit::take_over_screen() {
  if (!full_screen_) {
    terminal_.begin_full_screen();
    full_screen_ = true;
  }
  // Runs on every call, so a repeated call replaces the remembered cursor without entering
  // full-screen mode again.
  remembered_cursor_ = cursor_;
  hide_cursor();
}

void Kit::place_cursor(int row, int col, term::CursorShape shape) { cursor_ = {shape, row, col}; }

void Kit::set_cursor_position(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

term::Key Kit::read_key() {
  terminal_.present(screen_.image(), cursor_);
  for (;;) {
    const term::Key key = terminal_.read_key();
    if (key != term::keys::files_changed) {
      message_line_->end_notice();
      return key;
    }
    // Whoever asked for the key still waits for one; the screen is shown
    // again only when the handler changed it (most changes are no news).
    if (files_changed_ && files_changed_()) terminal_.present(screen_.image(), cursor_);
  }
}

void Kit::present() {
  terminal_.present(screen_.image(), cursor_);
  terminal_.flush();
}

void Kit::beep(int hundredths, int hz) { terminal_.sound(hundredths, std::clamp(hz, 40, 20000)); }

void Kit::close() {
  // Lets the destructor follow an explicit close() without ending full-screen mode twice.
  if (!full_screen_) return;
  terminal_.present(screen_.image(), cursor_);
  terminal_.end_full_screen();
  full_screen_ = false;
}

}  // namespace kit
