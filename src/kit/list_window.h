#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kit/key_help.h"
#include "kit/rect.h"
#include "kit/type_ahead.h"
#include "kit/window.h"
#include "term/screen_image.h"

namespace platform {
class TextList;
}  // namespace platform

namespace kit {

class Kit;

// Rows of a text list in a window with the look of the choice lists: their
// colour, a single line border, the current row lit. Up, Down, PgUp, PgDn,
// Home, End and the wheel move; typed characters go to the first row that
// begins with all typed so far (without regard to case), Backspace takes
// the last one back; Enter, or a click on a row, takes a row; Escape
// closes. The window is up from construction to destruction, with the
// cursor hidden meanwhile, so that a question asked over it between two
// runs finds it as it was.
class ListWindow {
 public:
  ListWindow(Kit& kit, const platform::TextList& list, Rect place, int first_row = 0, std::string_view title = {});
  ~ListWindow();
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;

  // Reads keys, with `help_line` on the message line, until a row is taken
  // (its number) or Escape (nothing). F1 shows `key_help`.
  std::optional<int> run(std::string_view help_line, const std::vector<KeyHelpRow>& key_help);

  int current() const { return current_; }

 private:
  void draw();
  void draw_row(int r, int row, bool current);

  Kit& kit_;
  const platform::TextList& list_;
  Rect place_;
  Window window_;
  term::CursorState cursor_;
  TypeAhead type_ahead_;
  int visible_;
  int current_;
  int top_ = 0;
  // What the window shows: the rows from drawn_top_, drawn_current_ lit.
  int drawn_top_ = -1;
  int drawn_current_ = -1;
};

}  // namespace kit
