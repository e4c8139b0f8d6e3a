/*
 * Holds each window's cells in a layer and paints the stack of layers, bottom first, into one
 * screen image. Nothing is painted when a layer changes: image() rebuilds the picture from the
 * stack each time, so later writes to a raised layer show at the next call. Layers clip writes to
 * their own rectangle and compose() clips them to the screen, so a window may hang over an edge.
 */
#include "kit/virtual_screen.h"

#include <algorithm>
#include <cstring>

namespace kit {
namespace {

// Changes attributes and leaves characters, so the text below stays readable in the shadow. A
// window at row 2, column 10 with 5 rows and 20 columns recolours columns 30 and 31 of rows 3 to
// 7, and columns 12 to 29 of row 7.
void cast_shadow(term::ScreenImage& image, const Rect& r, std::uint8_t attr) {
  for (const Rect& band : shadow_bands(r)) {
    for (int row = std::max(band.row, 0); row <= std::min(band.bottom(), term::screen_rows - 1); ++row) {
      for (int col = std::max(band.col, 0); col <= std::min(band.right(), term::screen_cols - 1); ++col) {
        image[row][col].attr = attr;
      }
    }
  }
}

// std::fill stores one two-byte cell at a time; copying what is already
// filled doubles the run at each step.
void fill_cells(term::Cell* first, std::size_t count, term::Cell cell) {
  if (count == 0) return;
  first[0] = cell;
  // The copied run is never longer than what is already filled, so source and target do not
  // overlap, as memcpy requires. Five cells take copies of 1, 2 and 1.
  for (std::size_t done = 1; done < count; done *= 2) {
    std::memcpy(first + done, first, std::min(done, count - done) * sizeof(term::Cell));
  }
}

}  // namespace

Layer::Layer(Rect rect) : rect_(rect), cells_(static_cast<std::size_t>(std::max(0, rect.rows * rect.cols))) {}

void Layer::put(int row, int col, term::Cell cell) {
  if (row < 0 || row >= rect_.rows || col < 0 || col >= rect_.cols) return;
  cells_[static_cast<std::size_t>(row * rect_.cols + col)] = cell;
}

void Layer::fill(int row, int col, int count, term::Cell cell) {
  if (row < 0 || row >= rect_.rows) return;
  const int first = std::max(col, 0), end = std::min(col + count, rect_.cols);
  if (first >= end) return;
  fill_cells(cells_.data() + row * rect_.cols + first, static_cast<std::size_t>(end - first), cell);
}

void Layer::write(int row, int col, std::string_view text, std::uint8_t attr) {
  if (row < 0 || row >= rect_.rows) return;
  const int first = std::max(col, 0), end = std::min(col + static_cast<int>(text.size()), rect_.cols);
  term::Cell* cells = cells_.data() + row * rect_.cols;
  for (int c = first; c < end; ++c) cells[c] = {static_cast<std::uint8_t>(text[static_cast<std::size_t>(c - col)]), attr};
}

term::Cell Layer::get(int row, int col) const {
  if (row < 0 || row >= rect_.rows || col < 0 || col >= rect_.cols) return {};
  return cells_[static_cast<std::size_t>(row * rect_.cols + col)];
}

void VirtualScreen::raise(const std::shared_ptr<Layer>& layer, bool shadow, std::uint8_t shadow_attr) {
  // Taken out first so that a layer raised again moves to the top instead of standing in the stack
  // twice.
  remove(*layer);
  layer->on_screen_ = true;
  layer->shadow_ = shadow;
  layer->shadow_attr_ = shadow_attr;
  stack_.push_back(layer);
}

void VirtualScreen::remove(Layer& layer) {
  if (!layer.on_screen_) return;
  // Set before the erase, which may free the layer if the stack held its last owner.
  layer.on_screen_ = false;
  std::erase_if(stack_, [&](const auto& entry) { return entry.get() == &layer; });
}

void VirtualScreen::clear() {
  for (auto& layer : stack_) layer->on_screen_ = false;
  stack_.clear();
}

const term::ScreenImage& VirtualScreen::image() {
  compose();
  return image_;
}

void VirtualScreen::compose() {
  // A backdrop over the whole screen leaves nothing of the blank base.
  const bool covered = !stack_.empty() && stack_.front()->rect_.row <= 0 && stack_.front()->rect_.col <= 0 &&
                       stack_.front()->rect_.bottom() >= term::screen_rows - 1 &&
                       stack_.front()->rect_.right() >= term::screen_cols - 1;
  // Filled rather than copied from a blank image, which would be a page of
  // read-only data that every start maps.
  if (!covered) image_.fill(std::array<term::Cell, term::screen_cols>{});
  for (const auto& layer : stack_) {
    const Rect& r = layer->rect_;
    if (layer->shadow_) cast_shadow(image_, r, layer->shadow_attr_);
    const int first_row = std::max(r.row, 0), last_row = std::min(r.bottom(), term::screen_rows - 1);
    const int first_col = std::max(r.col, 0), last_col = std::min(r.right(), term::screen_cols - 1);
    for (int row = first_row; row <= last_row; ++row) {
      // A layer at column -3 starts at its own cell 3, which lands in screen column 0.
      const term::Cell* source = &layer->cells_[static_cast<std::size_t>((row - r.row) * r.cols + (first_col - r.col))];
      std::copy(source, source + (last_col - first_col + 1), &image_[row][first_col]);
    }
  }
}

}  // namespace kit
