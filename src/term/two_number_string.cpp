#include "term/two_number_string.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "term/terminfo_output.h"

namespace term {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Room for an int's digits and sign.
constexpr std::size_t longest_number = 11;
// The most fixed text a learnt string may have, so that it is formatted in
// a buffer on the stack.
constexpr std::size_t longest_fixed_text = 32;

struct DigitRun {
  std::size_t start;
  std::size_t length;
  int value;
};

// The runs of decimal digits in text, at most three of them.
std::array<DigitRun, 3> digit_runs(const std::string& text, int& count) {
  std::array<DigitRun, 3> runs{};
  count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    int value = 0;
    while (j < text.size() && is_digit(text[j]) && value < 100000) value = value * 10 + (text[j++] - '0');
    if (count == 3) {
      ++count;
      return runs;
    }
    runs[static_cast<std::size_t>(count++)] = {i, j - i, value};
    i = j;
  }
  return runs;
}

}  // namespace

TwoNumberString::TwoNumberString(const char* format) : format_(format != nullptr ? format : "") {}

// Expands one position whose row and column numbers cannot be mistaken for
// each other or for digits of the fixed text, reads the template off it, and
// keeps it only if it reproduces tparm exactly at positions of every width.
bool TwoNumberString::learn() {
  constexpr int probe_row = 37, probe_col = 52;
  const std::string probe = tparm_bytes(format_.c_str(), probe_row, probe_col);
  int count = 0;
  const auto runs = digit_runs(probe, count);
  // A fixed text with digits of its own (a padding count, say) is not learnt.
  if (count != 2) return false;
  const DigitRun& first = runs[0];
  const DigitRun& second = runs[1];
  const auto offset_from = [](int value, int probe_value) { return value - probe_value; };
  if (offset_from(first.value, probe_row) >= 0 && offset_from(first.value, probe_row) <= 1) {
    row_offset_ = offset_from(first.value, probe_row);
    col_offset_ = offset_from(second.value, probe_col);
  } else {
    column_first_ = true;
    col_offset_ = offset_from(first.value, probe_col);
    row_offset_ = offset_from(second.value, probe_row);
  }
  if (row_offset_ < 0 || row_offset_ > 1 || col_offset_ < 0 || col_offset_ > 1) return false;
  prefix_ = probe.substr(0, first.start);
  middle_ = probe.substr(first.start + first.length, second.start - first.start - first.length);
  suffix_ = probe.substr(second.start + second.length);
  if (prefix_.size() + middle_.size() + suffix_.size() > longest_fixed_text) return false;
  constexpr std::array<std::pair<int, int>, 3> checks = {{{0, 0}, {9, 99}, {250, 1000}}};
  for (const auto& [row, col] : checks) {
    std::string mine;
    append_learnt(mine, row, col);
    if (mine != tparm_bytes(format_.c_str(), row, col)) return false;
  }
  return true;
}

// Made whole on the stack and appended once: a cursor move is what a frame
// writes most often, and each append to out costs a call and a check.
void TwoNumberString::append_learnt(std::string& out, int row, int col) const {
  const int first = column_first_ ? col + col_offset_ : row + row_offset_;
  const int second = column_first_ ? row + row_offset_ : col + col_offset_;
  std::array<char, longest_fixed_text + 2 * longest_number> text;
  char* end = std::copy(prefix_.begin(), prefix_.end(), text.data());
  end = std::to_chars(end, end + longest_number, first).ptr;
  end = std::copy(middle_.begin(), middle_.end(), end);
  end = std::to_chars(end, end + longest_number, second).ptr;
  end = std::copy(suffix_.begin(), suffix_.end(), end);
  out.append(text.data(), end);
}

void TwoNumberString::append(std::string& out, int row, int col) {
  if (learning_ == Learning::not_yet) learning_ = !format_.empty() && learn() ? Learning::learnt : Learning::not_learnable;
  if (learning_ == Learning::learnt) {
    append_learnt(out, row, col);
  } else {
    out += tparm_bytes(format_.c_str(), row, col);
  }
}

}  // namespace term
