#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Rows of text with a fixed maximum number of rows and a row width, kept
// back to back in one buffer.
class TextList {
 public:
  // Holds nothing until rows are reserved or appended.
  TextList(int max_rows, int row_width);

  // Room for `rows` rows (no more than the list takes), so that filling the
  // list allocates once.
  void reserve(int rows);

  // Cut to the row width; false (and nothing kept) when the list is full.
  bool append(std::string_view text);
  // An empty text for a row that does not exist. The view holds until the
  // next append.
  std::string_view row(int n) const;

  int size() const { return static_cast<int>(ends_.size()); }
  int max_rows() const { return max_rows_; }
  int row_width() const { return row_width_; }

 private:
  int max_rows_;
  int row_width_;
  std::string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace platform
