#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kit {

enum class DataType { yes_no, text, unsigned_number };

inline constexpr char too_wide_mark = '*';
// A field's text that is nothing but the marks of a number too wide for it.
bool shows_too_wide_mark(std::string_view text);

// The program variable a field shows and stores into; its kind gives the
// field's data type.
class Binding {
 public:
  explicit Binding(std::uint8_t& flag) : target_(&flag) {}
  // The buffer holds the field's width and a NUL.
  explicit Binding(std::span<char> text) : target_(text) {}
  explicit Binding(std::int16_t& number) : target_(&number) {}
  explicit Binding(std::uint16_t& number) : target_(&number) {}

  DataType type() const;
  // Room for a text of this many characters and its NUL (always true for the
  // other types).
  bool fits(int width) const;

  // The variable as the field shows it: exactly width characters. A number
  // with more digits than that shows too_wide_mark across the field.
  std::string load(int width, char yes_letter, char no_letter) const;
  // The field's text (width characters) into the variable.
  void store(std::string_view text, bool keep_trailing_blanks, char yes_letter) const;

 private:
  std::variant<std::uint8_t*, std::span<char>, std::int16_t*, std::uint16_t*> target_;
};

inline Binding bind_yes_no(std::uint8_t& flag) { return Binding(flag); }
inline Binding bind_text(std::span<char> buffer) { return Binding(buffer); }
template <std::size_t N>
Binding bind_text(char (&buffer)[N]) {
  return Binding(std::span<char>(buffer, N));
}
inline Binding bind_number(std::int16_t& number) { return Binding(number); }
inline Binding bind_number(std::uint16_t& number) { return Binding(number); }

// The yes/no value of a field's text: 1 for the yes letter in either case.
int yes_no_value(std::string_view text, char yes_letter);

// The value of the digits of a number field's text; blanks count for nothing.
std::uint16_t digits_value(std::string_view text);

}  // namespace kit
