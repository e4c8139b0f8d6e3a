#pragma once

#include <string>

namespace term {

// A capability of two numbers, as cursor addressing (cup: row, column) and
// the scroll region (csr: top and bottom line) are, for any numbers. Nearly
// every entry spells them as two decimal numbers between fixed texts; such
// an entry is learnt at its first use and formatted directly from then on,
// as tparm costs thousands of instructions a call. Any other is expanded
// through tparm each time, on the terminfo entry that is current.
class TwoNumberString {
 public:
  // format: the entry's string; nullptr for one it lacks.
  explicit TwoNumberString(const char* format);

  void append(std::string& out, int first, int second);
  bool present() const { return !format_.empty(); }

 private:
  enum class Learning { not_yet, learnt, not_learnable };
  bool learn();
  void append_learnt(std::string& out, int row, int col) const;

  std::string format_;
  Learning learning_ = Learning::not_yet;
  bool column_first_ = false;
  int row_offset_ = 0;
  int col_offset_ = 0;
  std::string prefix_;
  std::string middle_;
  std::string suffix_;
};

}  // namespace term
