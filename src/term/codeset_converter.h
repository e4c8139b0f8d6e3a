#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace term {

// Converts single characters from UTF-8 into another codeset with iconv;
// one conversion descriptor for the life of the object.
class CodesetConverter {
 public:
  // A codeset that iconv does not know converts nothing.
  explicit CodesetConverter(const std::string& codeset);
  ~CodesetConverter();
  CodesetConverter(const CodesetConverter&) = delete;
  CodesetConverter& operator=(const CodesetConverter&) = delete;

  // The bytes of one character written to out; gives their number, 0 when
  // the codeset lacks the character or out has no room for it.
  std::size_t convert(std::string_view utf8_character, std::span<char> out);

 private:
  void* descriptor_;  // iconv_t, (iconv_t)-1 when it could not be opened
};

}  // namespace term
