// Code page 437 and UTF-8 on any bytes: every code page 437 text but NUL
// (shown as a blank) comes back from its UTF-8 form, and any UTF-8, valid or
// not, gives a code page 437 text that does so too.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "property.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::string shown(bytes);
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  const std::string utf8 = platform::cp437_to_utf8(bytes);
  require(utf8.size() >= size && utf8.size() <= 3 * size, "one to three UTF-8 bytes a character");
  require(platform::utf8_to_cp437(utf8) == shown, "code page 437 comes back from UTF-8");

  const std::string cp437 = platform::utf8_to_cp437(bytes);
  require(cp437.size() <= size, "no more characters than bytes");
  require(cp437.find('\0') == std::string::npos, "UTF-8 gives no NUL");
  require(platform::utf8_to_cp437(platform::cp437_to_utf8(cp437)) == cp437, "the result comes back from UTF-8");

  for (const char ch : bytes) {
    const auto code = static_cast<std::uint8_t>(ch);
    const std::uint8_t upper = platform::cp437_to_upper(code);
    require(platform::cp437_to_upper(upper) == upper, "upper case stays upper case");
    require(platform::cp437_is_letter(code) == platform::cp437_is_letter(upper) || code < 0x80, "case keeps letters");
  }
  return 0;
}
