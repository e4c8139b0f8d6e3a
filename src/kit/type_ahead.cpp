/*
 * Keeps typed text that begins some row: a key is added, searched for from the top and taken back
 * if no row matches.
 */
#include "kit/type_ahead.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/text_list.h"

namespace kit {
namespace {

bool same_letter(char a, char b) {
  return platform::cp437_to_upper(static_cast<std::uint8_t>(a)) ==
         platform::cp437_to_upper(static_cast<std::uint8_t>(b));
}

}  // namespace

std::optional<int> TypeAhead::type(std::uint8_t ch) {
  typed_.push_back(static_cast<char>(ch));
  const std::optional<int> row = first_row_beginning(typed_);
  if (!row) typed_.pop_back();
  return row;
}

std::optional<int> TypeAhead::back() {
  if (!typed_.empty()) typed_.pop_back();
  // An empty start would match row 0, so it is answered here.
  if (typed_.empty()) return std::nullopt;
  return first_row_beginning(typed_);
}

std::optional<int> TypeAhead::first_row_beginning(std::string_view start) const {
  for (int row = 0; row < list_.size(); ++row) {
    const std::string_view text = list_.row(row);
    // The length test comes first because std::equal reads start.size() characters of the row.
    if (text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), same_letter)) return row;
  }
  return std::nullopt;
}

}  // namespace kit
