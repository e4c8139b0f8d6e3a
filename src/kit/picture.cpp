/*
 * Decides whether a typed code page 437 byte suits a picture letter and which byte takes its
 * place; a letter without a case here refuses every key.
 */
#include "kit/picture.h"

#include "platform/cp437.h"

namespace kit {

std::optional<std::uint8_t> picture_accepts(char picture_letter, std::uint8_t typed) {
  switch (picture_letter) {
    case 'X':
      if (platform::cp437_is_text_character(typed)) return typed;
      break;
    case '!':
      if (platform::cp437_is_text_character(typed)) return platform::cp437_to_upper(typed);
      break;
    case 'U':
      if (typed == ' ' || (typed >= '0' && typed <= '9')) return typed;
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace kit
