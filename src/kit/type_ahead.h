#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class TextList;
}  // namespace platform

namespace kit {

// What the user has typed while a choice list is open, and the first row
// that begins with it, compared without regard to case.
class TypeAhead {
 public:
  explicit TypeAhead(const platform::TextList& list) : list_(list) {}

  // The row for what was typed with `ch` added; nothing, and `ch` dropped,
  // when no row begins so.
  std::optional<int> type(std::uint8_t ch);
  // Drops the last character typed; the row for the rest, nothing when
  // nothing is left.
  std::optional<int> back();
  void clear() { typed_.clear(); }
  bool empty() const { return typed_.empty(); }
  // The first row that begins with `start`, compared as typed text is.
  std::optional<int> first_row_beginning(std::string_view start) const;

 private:
  const platform::TextList& list_;
  std::string typed_;
};

}  // namespace kit
