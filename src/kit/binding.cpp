/*
 * Turns the variable behind a field into text of the field's width, and that text back into the
 * variable. Which conversion runs is decided by the alternative held in target_, through
 * std::visit. Numbers travel in unsigned form both ways: an int16_t of -1 loads as 65535, and
 * 65535 stores as -1 again. What the user typed is judged elsewhere; store takes the text as it
 * comes.
 */
#include "kit/binding.h"

#include "platform/cp437.h"
#include "platform/fixed_text.h"

namespace kit {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// clang before 17 does not deduce an aggregate's arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// With width 4, 42 gives two blanks and then 42; with width 3, 1234 gives three marks.
std::string right_aligned(unsigned value, int width) {
  const std::string digits = std::to_string(value);
  // Its last digits alone would read as another value the field could hold.
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<std::size_t>(width), too_wide_mark);
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

}  // namespace

// The empty test is needed because the search finds nothing in an empty text either, which would
// then pass as marked.
bool shows_too_wide_mark(std::string_view text) {
  return !text.empty() && text.find_first_not_of(too_wide_mark) == std::string_view::npos;
}

DataType Binding::type() const {
  return std::visit(
      Overloaded{[](std::uint8_t*) { return DataType::yes_no; }, [](std::span<char>) { return DataType::text; },
                 [](auto*) { return DataType::unsigned_number; }},
      target_);
}

// The comparison is strict because the NUL takes one place: a width of 8 needs a buffer of at
// least 9.
bool Binding::fits(int width) const {
  if (const auto* text = std::get_if<std::span<char>>(&target_)) return static_cast<int>(text->size()) > width;
  return true;
}

std::string Binding::load(int width, char yes_letter, char no_letter) const {
  return std::visit(
      Overloaded{[&](std::uint8_t* flag) {
                   // Anything but 0 counts as yes, as the character sheet reads the flags.
                   std::string shown(static_cast<std::size_t>(width), ' ');
                   if (width > 0) shown[0] = *flag != 0 ? yes_letter : no_letter;
                   return shown;
                 },
                 [&](std::span<char> buffer) {
                   return platform::blank_padded(platform::text_up_to_nul(buffer), static_cast<std::size_t>(width));
                 },
                 [&](std::int16_t* number) { return right_aligned(static_cast<std::uint16_t>(*number), width); },
                 [&](std::uint16_t* number) { return right_aligned(*number, width); }},
      target_);
}

void Binding::store(std::string_view text, bool keep_trailing_blanks, char yes_letter) const {
  std::visit(Overloaded{[&](std::uint8_t* flag) { *flag = static_cast<std::uint8_t>(yes_no_value(text, yes_letter)); },
                        [&](std::span<char> buffer) {
                          // Cutting to one less than the buffer leaves the last place for the NUL,
                          // however long the text is.
                          const std::string_view kept = platform::cut_to(text, buffer.size() - 1);
                          platform::put_nul_ended(
                              buffer, keep_trailing_blanks ? kept : platform::without_trailing_blanks(kept));
                        },
                        [&](std::int16_t* number) { *number = static_cast<std::int16_t>(digits_value(text)); },
                        [&](std::uint16_t* number) { *number = digits_value(text); }},
             target_);
}

// The first character alone decides; an empty text counts as no.
int yes_no_value(std::string_view text, char yes_letter) {
  if (text.empty()) return 0;
  const auto upper = [](char c) { return platform::cp437_to_upper(static_cast<std::uint8_t>(c)); };
  return upper(text[0]) == upper(yes_letter) ? 1 : 0;
}

std::uint16_t digits_value(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    // Anything but a digit is passed over, so 1, blank, 2 reads as 12 and a blank field as 0.
    if (c >= '0' && c <= '9') value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace kit
