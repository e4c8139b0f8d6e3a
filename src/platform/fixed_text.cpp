/*
 * Converts between plain texts and fixed-width character fields. The functions that return a
 * string_view copy nothing, so the result is good only while the characters passed in stay alive
 * and unchanged. The in-place functions write only within the span they are given.
 */
#include "platform/fixed_text.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string_view text_up_to_nul(std::span<const char> field) {
  const void* nul = std::memchr(field.data(), '\0', field.size());
  return {field.data(), nul == nullptr ? field.size() : static_cast<std::size_t>(static_cast<const char*>(nul) - field.data())};
}

std::string_view cut_to(std::string_view text, std::size_t width) { return text.substr(0, width); }

std::string blank_padded(std::string_view text, std::size_t width) {
  std::string padded(cut_to(text, width));
  padded.resize(width, ' ');
  return padded;
}

std::string nul_padded(std::string_view text, std::size_t width) {
  std::string padded(cut_to(text, width));
  padded.resize(width, '\0');
  return padded;
}

std::string_view without_trailing_blanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  // A text that is empty or all blanks has no last character and comes out empty; for "AB" and two
  // blanks, last is 1 and two characters stay.
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

void trim_trailing_blanks(std::string& text) { text.resize(without_trailing_blanks(text).size()); }

void trim_trailing_blanks(std::span<char> field) {
  const std::string_view text = text_up_to_nul(field);
  if (text.size() == field.size()) return;
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(without_trailing_blanks(text).size()),
            field.begin() + static_cast<std::ptrdiff_t>(text.size()), '\0');
}

void put_blank_padded(std::span<char> field, std::string_view text, std::size_t width) {
  // kept <= padded <= field.size() keeps every write inside the field: "ABC" at width 8 in a field
  // of 9 gives 3 letters, 5 blanks and 1 NUL.
  const std::size_t padded = std::min(width, field.size());
  const std::size_t kept = std::min(text.size(), padded);
  // `text` may lie inside `field`: memmove copies it whole before the
  // blanks go in behind it.
  if (kept > 0) std::memmove(field.data(), text.data(), kept);
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(kept), field.begin() + static_cast<std::ptrdiff_t>(padded), ' ');
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(padded), field.end(), '\0');
}

void blank_pad(std::span<char> field, std::size_t width) {
  // The search for the NUL ends at `width`, so characters beyond it never count as text and are
  // overwritten with NULs.
  put_blank_padded(field, text_up_to_nul(field.first(std::min(width, field.size()))), width);
}

void put_nul_ended(std::span<char> field, std::string_view text) {
  // An empty field has no room even for the NUL, and size() - 1 would wrap round to a huge width.
  // In a field of 4, "ABCDE" becomes "ABC" and a NUL.
  if (field.empty()) return;
  const std::string_view kept = cut_to(text, field.size() - 1);
  std::fill(std::copy(kept.begin(), kept.end(), field.begin()), field.end(), '\0');
}

}  // namespace platform
