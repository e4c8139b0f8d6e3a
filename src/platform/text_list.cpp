/*
 * Packs rows into one string and finds them again by their end offsets, which append records along
 * with the text.
 */
#include "platform/text_list.h"

#include <algorithm>

namespace platform {

TextList::TextList(int max_rows, int row_width) : max_rows_(max_rows), row_width_(row_width) {}

void TextList::reserve(int rows) {
  const auto room = static_cast<std::size_t>(std::clamp(rows, 0, std::max(max_rows_, 0)));
  text_.reserve(room * static_cast<std::size_t>(std::max(row_width_, 0)));
  ends_.reserve(room);
}

bool TextList::append(std::string_view text) {
  if (size() >= max_rows_) return false;
  text_.append(text.substr(0, static_cast<std::size_t>(row_width_)));
  ends_.push_back(text_.size());
  return true;
}

std::string_view TextList::row(int n) const {
  if (n < 0 || n >= size()) return {};
  // A row starts where the one before it ended: after "ab" and "cde" the ends are 2 and 5, so row
  // 1 is the 3 characters from 2.
  const std::size_t start = n == 0 ? 0 : ends_[static_cast<std::size_t>(n - 1)];
  return std::string_view(text_).substr(start, ends_[static_cast<std::size_t>(n)] - start);
}

}  // namespace platform
