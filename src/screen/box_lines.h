#pragma once

#include <array>
#include <string_view>

namespace screen {

// The lines a caller puts up before it opens a prompt or banner box: twenty
// lines of up to 80 characters, each in 81 bytes with its NUL.
class BoxLines {
 public:
  static constexpr int line_count = 20;
  static constexpr int line_bytes = 81;

  // Cut to 80 characters; a line outside the buffer is ignored.
  void set(int line, std::string_view text);
  // The line up to its NUL; empty outside the buffer.
  std::string_view line(int line) const;

 private:
  std::array<char, line_count * line_bytes> bytes_{};
};

}  // namespace screen
