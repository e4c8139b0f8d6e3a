#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kit/rect.h"
#include "kit/virtual_screen.h"

namespace kit {

class Kit;

enum class Border { none, single, double_line };

// A window placed by its outer rectangle. Text positions are relative to its
// text area (inside the border). Destroying a window frees it: a window
// freed while shown stays painted on the screen.
class Window {
 public:
  Window(Kit& kit, Rect outer, int colour, Border border = Border::none);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void set_title(std::string_view title) { title_ = title; }
  void set_title_colour(int colour) { title_colour_ = colour; }
  void set_shadow(bool shadow = true) { shadow_ = shadow; }

  // Saves nothing and loses nothing: the screen composes windows, so what
  // lies under a window comes back when it is hidden.
  void show();
  void hide();
  bool shown() const;
  // Shown, and above every other window.
  bool on_top() const;

  const Rect& outer() const { return outer_; }
  // The text area in screen coordinates.
  Rect text_area() const;
  // Whether the cell is the window's: its outer rectangle, or the shadow
  // it casts when it has one.
  bool covers(int row, int col) const;
  int colour() const { return colour_; }
  Border border() const { return border_; }

  // One line of text; only the cells of the text change, nothing wraps.
  void write(int row, int col, std::string_view text, int colour);
  // Starts at (text area width - length) / 2, never below 0.
  void write_centred(int row, std::string_view text, int colour);
  // From (row, col) to the end of the window, in the window's colour.
  void fill(int row, int col, std::uint8_t ch);
  void put(int row, int col, term::Cell cell);
  term::Cell get(int row, int col) const;
  void clear_text_area();

  // Moves and resizes; a shown window is drawn anew at its new place.
  void move(Rect outer);

 private:
  int inset() const { return border_ == Border::none ? 0 : 1; }
  void draw_frame();

  Kit& kit_;
  Rect outer_;
  int colour_;
  Border border_;
  std::string title_;
  int title_colour_;
  bool shadow_ = false;
  std::shared_ptr<Layer> layer_;
};

}  // namespace kit
