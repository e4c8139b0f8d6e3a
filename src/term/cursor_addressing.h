#pragma once

#include <string>

namespace term {

// The terminal's cursor addressing (cup) for any row and column. Nearly
// every entry spells it as two decimal numbers between fixed texts; such an
// entry is learnt once and formatted directly, as tparm costs thousands of
// instructions a call. Any other is expanded through tparm each time, on the
// terminfo entry that is current.
class CursorAddressing {
 public:
  // format: the entry's cup string.
  explicit CursorAddressing(const char* format);

  void append(std::string& out, int row, int col) const;
  bool learnt() const { return learnt_; }

 private:
  bool learn();
  void append_learnt(std::string& out, int row, int col) const;

  std::string format_;
  bool learnt_ = false;
  bool column_first_ = false;
  int row_offset_ = 0;
  int col_offset_ = 0;
  std::string prefix_;
  std::string middle_;
  std::string suffix_;
};

}  // namespace term
