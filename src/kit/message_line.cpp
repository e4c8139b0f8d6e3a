#include "kit/message_line.h"

#include "kit/kit.h"
#include "kit/window.h"

namespace kit {

MessageLine::MessageLine(Kit& kit) : kit_(kit) {}

MessageLine::~MessageLine() {
  if (window_) window_->hide();
}

void MessageLine::place(Rect rect) {
  rect_ = rect;
  if (window_) window_->move(rect);
}

void MessageLine::show(std::string_view text, int colour) {
  text_ = text;
  // The window takes the colour of what it says, so its blank rest matches.
  // One of that colour still on top is written over: menus and forms say
  // something new at nearly every key.
  if (window_ && window_->colour() == colour && window_->on_top()) {
    window_->clear_text_area();
    window_->write(0, 0, text, colour);
    return;
  }
  if (window_) window_->hide();
  window_ = std::make_unique<Window>(kit_, rect_, colour);
  window_->show();
  window_->write(0, 0, text, colour);
}

void MessageLine::hide() {
  if (window_) window_->hide();
}

bool MessageLine::shown() const { return window_ && window_->shown(); }

void MessageLine::show_notice(std::string_view text, int colour) {
  if (!before_notice_) {
    before_notice_.emplace();
    if (shown()) before_notice_->emplace(Said{text_, window_->colour()});
  }
  show(text, colour);
}

void MessageLine::end_notice() {
  if (!before_notice_) return;
  const std::optional<Said> said = std::move(*before_notice_);
  before_notice_.reset();
  if (said) {
    show(said->text, said->colour);
  } else {
    hide();
  }
}

}  // namespace kit
