/*
 * Appends rows cut to a width in bytes until the limit is reached, and returns them as copies.
 */
#include "kit/text_list.h"

namespace kit {

bool TextList::append(std::string_view text) {
  if (size() >= max_rows_) return false;
  rows_.emplace_back(text.substr(0, static_cast<std::size_t>(row_width_)));
  return true;
}

std::string TextList::row(int n) const {
  if (n < 0 || n >= size()) return {};
  return rows_[static_cast<std::size_t>(n)];
}

}  // namespace kit
