#pragma once

#include <memory>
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

 private:
  Kit& kit_;
  Rect rect_{24, 0, 1, 80};
  std::unique_ptr<Window> window_;
};

}  // namespace kit
