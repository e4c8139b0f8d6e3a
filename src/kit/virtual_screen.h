#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/rect.h"
#include "term/screen_image.h"

namespace kit {

// The cells of one shown window and, optionally, the drop shadow it casts.
class Layer {
 public:
  explicit Layer(Rect rect);

  const Rect& rect() const { return rect_; }
  // Row and column inside the layer's rectangle; cells outside it are ignored.
  void put(int row, int col, term::Cell cell);
  // count copies of cell from (row, col) along the row, as far as it goes.
  void fill(int row, int col, int count, term::Cell cell);
  // A text's characters in one attribute along the row, as far as it goes.
  void write(int row, int col, std::string_view text, std::uint8_t attr);
  term::Cell get(int row, int col) const;

 private:
  friend class VirtualScreen;
  Rect rect_;
  std::vector<term::Cell> cells_;
  bool on_screen_ = false;
  bool shadow_ = false;
  std::uint8_t shadow_attr_ = 0x07;
};

// The 25 x 80 screen as a stack of layers over a blank base. The image is
// composed from the stack, so windows can be hidden in any order and what
// lay under each comes back exactly. A layer stays on screen for as long as
// it is in the stack, even when the window that made it is gone.
class VirtualScreen {
 public:
  VirtualScreen() = default;

  // Puts the layer on top of every other, casting its shadow (if any) with
  // the given attribute onto what lies below it.
  void raise(const std::shared_ptr<Layer>& layer, bool shadow, std::uint8_t shadow_attr);
  void remove(Layer& layer);
  bool on_screen(const Layer& layer) const { return layer.on_screen_; }
  bool on_top(const Layer& layer) const { return !stack_.empty() && stack_.back().get() == &layer; }

  // Blanks the whole screen: every layer leaves it.
  void clear();

  const term::ScreenImage& image();

 private:
  void compose();
  std::vector<std::shared_ptr<Layer>> stack_;
  term::ScreenImage image_{};
};

}  // namespace kit
