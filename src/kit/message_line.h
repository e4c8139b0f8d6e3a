#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/rect.h"

namespace kit {

class Kit;
class Window;

// The bottom line of help texts, questions and field errors. It is a window
// of its own: taken off the screen when there is nothing to say, so that
// what lies below shows again.
class MessageLine {
 public:
  explicit MessageLine(Kit& kit);
  ~MessageLine();

  void place(Rect rect);
  // The text from column 0, the rest of the line blank, in the given colour.
  void show(std::string_view text, int colour);
  void hide();
  bool shown() const;

  // Says something that was not asked for, over whatever the line says,
  // until the next key (end_notice): then the line says that again.
  void show_notice(std::string_view text, int colour);
  void end_notice();

 private:
  // What the line said before a notice: its text and colour, or nothing
  // shown.
  struct Said {
    std::string text;
    int colour = 0;
  };
  std::optional<std::optional<Said>> before_notice_;
  std::string text_;

  Kit& kit_;
  Rect rect_{24, 0, 1, 80};
  std::unique_ptr<Window> window_;
};

}  // namespace kit
