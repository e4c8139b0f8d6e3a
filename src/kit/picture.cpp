/*
 * Filters typed keys by picture letter; each refusal, an unknown letter included, leaves the
 * switch for the empty result.
 */
#include "kit/picture.h"

#include "platform/cp437.h"

namespace kit {
namespace {

// 0x7F and the upper characters that are not letters are refused.
bool printable(std::uint8_t ch) { return (ch >= 0x20 && ch <= 0x7E) || (ch >= 0x80 && platform::cp437_is_letter(ch)); }

}  // namespace

std::optional<std::uint8_t> picture_accepts(char picture_letter, std::uint8_t typed) {
  switch (picture_letter) {
    case 'X':
      if (printable(typed)) return typed;
      break;
    case '!':
      if (printable(typed)) return platform::cp437_to_upper(typed);
      break;
    case 'U':
      if (typed == ' ' || (typed >= '0' && typed <= '9')) return typed;
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace kit
