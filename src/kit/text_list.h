#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Rows of text with a fixed maximum number of rows and a row width.
class TextList {
 public:
  TextList(int max_rows, int row_width) : max_rows_(max_rows), row_width_(row_width) {}

  // Cut to the row width; false (and nothing kept) when the list is full.
  bool append(std::string_view text);
  // An empty text for a row that does not exist.
  std::string row(int n) const;

  int size() const { return static_cast<int>(rows_.size()); }
  int max_rows() const { return max_rows_; }
  int row_width() const { return row_width_; }

 private:
  int max_rows_;
  int row_width_;
  std::vector<std::string> rows_;
};

}  // namespace kit
