/*
 * Translates drawing in text-area positions into cells of a layer that the kit's screen stacks
 * with those of other windows. The window and the screen share the layer, so drawing on a shown
 * window needs no further call, and the picture stays when the window is destroyed. show() and
 * move() replace the layer with a blank one, so text has to be written after them, and again after
 * each.
 */
#include "kit/window.h"

#include <algorithm>
#include <array>

#include "kit/colour_roles.h"
#include "kit/kit.h"

namespace kit {
namespace {

// Top, bottom, left, right, top-left, top-right, bottom-right, bottom-left.
constexpr std::array<std::uint8_t, 8> kSingleLine = {0xC4, 0xC4, 0xB3, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};
constexpr std::array<std::uint8_t, 8> kDoubleLine = {0xCD, 0xCD, 0xBA, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8};

}  // namespace

Window::Window(Kit& kit, Rect outer, int colour, Border border)
    : kit_(kit),
      outer_(outer),
      colour_(colour),
      border_(border),
      title_colour_(colour),
      layer_(std::make_shared<Layer>(outer)) {}

// The screen keeps the layer of a window that is still shown.
Window::~Window() = default;

bool Window::shown() const { return kit_.screen().on_screen(*layer_); }

bool Window::on_top() const { return kit_.screen().on_top(*layer_); }

Rect Window::text_area() const {
  const int in = inset();
  return {outer_.row + in, outer_.col + in, outer_.rows - 2 * in, outer_.cols - 2 * in};
}

bool Window::covers(int row, int col) const {
  if (outer_.contains(row, col)) return true;
  if (!shadow_) return false;
  const auto bands = shadow_bands(outer_);
  return bands[0].contains(row, col) || bands[1].contains(row, col);
}

void Window::show() {
  // The old layer leaves the stack before its pointer is replaced; otherwise it would stay painted
  // with no window left to remove it.
  if (shown()) kit_.screen().remove(*layer_);
  layer_ = std::make_shared<Layer>(outer_);
  draw_frame();
  clear_text_area();
  // The shadow setting and its attribute are fixed here, so a later set_shadow() is painted only
  // at the next show().
  kit_.screen().raise(layer_, shadow_, kit_.colours().attr(colour::shadow));
}

void Window::hide() { kit_.screen().remove(*layer_); }

void Window::draw_frame() {
  if (border_ == Border::none) return;
  const auto& lines = border_ == Border::single ? kSingleLine : kDoubleLine;
  const std::uint8_t attr = kit_.colours().attr(colour_);
  const int last_row = outer_.rows - 1, last_col = outer_.cols - 1;
  layer_->fill(0, 1, last_col - 1, {lines[0], attr});
  layer_->fill(last_row, 1, last_col - 1, {lines[1], attr});
  for (int row = 1; row < last_row; ++row) {
    layer_->put(row, 0, {lines[2], attr});
    layer_->put(row, last_col, {lines[3], attr});
  }
  layer_->put(0, 0, {lines[4], attr});
  layer_->put(0, last_col, {lines[5], attr});
  layer_->put(last_row, last_col, {lines[6], attr});
  layer_->put(last_row, 0, {lines[7], attr});
  if (!title_.empty()) {
    // Four columns are kept for the corners and one line cell beside each. At 20 columns a long
    // title is cut to 16 and starts at (20 - 16) / 2 = 2.
    const std::string title = title_.substr(0, static_cast<std::size_t>(std::max(0, outer_.cols - 4)));
    const std::uint8_t title_attr = kit_.colours().attr(title_colour_);
    const int start = (outer_.cols - static_cast<int>(title.size())) / 2;
    layer_->write(0, start, title, title_attr);
  }
}

void Window::clear_text_area() {
  const Rect area = text_area();
  const term::Cell blank{' ', kit_.colours().attr(colour_)};
  for (int row = 0; row < area.rows; ++row) layer_->fill(row + inset(), inset(), area.cols, blank);
}

void Window::put(int row, int col, term::Cell cell) {
  const Rect area = text_area();
  if (row < 0 || row >= area.rows || col < 0 || col >= area.cols) return;
  layer_->put(row + inset(), col + inset(), cell);
}

term::Cell Window::get(int row, int col) const { return layer_->get(row + inset(), col + inset()); }

void Window::write(int row, int col, std::string_view text, int colour) {
  const std::uint8_t attr = kit_.colours().attr(colour);
  const Rect area = text_area();
  if (row < 0 || row >= area.rows || col >= area.cols) return;
  // Only what lies inside the text area is written.
  const int skipped = std::max(0, -col);
  if (skipped >= static_cast<int>(text.size())) return;
  text.remove_prefix(static_cast<std::size_t>(skipped));
  // Cut here because the layer clips only at the outer rectangle and would let text run over the
  // border. With column -2 and a text area 2 wide, HELLO loses HE, then keeps LL.
  text = text.substr(0, static_cast<std::size_t>(area.cols - (col + skipped)));
  layer_->write(row + inset(), col + skipped + inset(), text, attr);
}

void Window::write_centred(int row, std::string_view text, int colour) {
  write(row, std::max(0, (text_area().cols - static_cast<int>(text.size())) / 2), text, colour);
}

void Window::fill(int row, int col, std::uint8_t ch) {
  const Rect area = text_area();
  const term::Cell cell{ch, kit_.colours().attr(colour_)};
  for (int r = row; r < area.rows; ++r) {
    // Only the starting row begins at col; the rows below it begin at column 0.
    const int first = std::max(r == row ? col : 0, 0);
    if (r >= 0 && first < area.cols) layer_->fill(r + inset(), first + inset(), area.cols - first, cell);
  }
}

// Leaves a shown window on top of the stack, with its frame and an empty text area; the old text
// is not carried over.
void Window::move(Rect outer) {
  // Read before hide(), which clears the answer.
  const bool was_shown = shown();
  hide();
  outer_ = outer;
  layer_ = std::make_shared<Layer>(outer_);
  if (was_shown) show();
}

}  // namespace kit
