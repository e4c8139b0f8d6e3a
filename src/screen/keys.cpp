/*
 * Reads keys from the kit until a wanted one comes, dropping the others, and passes beeps on.
 */
#include "screen/keys.h"

#include "kit/kit.h"
#include "platform/cp437.h"

namespace screen {

void wait_for_escape(kit::Kit& kit) {
  while (kit.read_key() != term::keys::escape) {
  }
}

std::uint8_t read_allowed_key(kit::Kit& kit, std::string_view allowed) {
  for (;;) {
    const term::Key key = kit.read_key();
    if (key.is(term::keys::wheel_up) || key.is(term::keys::wheel_down)) continue;
    const std::uint8_t ch = key.is_character() ? platform::cp437_to_upper(key.character()) : 0;
    if (allowed.empty() || key == term::keys::escape) return ch;
    // ch is already upper-cased, so allowed must hold capitals: with "yn" a pressed y becomes Y
    // and is dropped.
    if (ch != 0 && allowed.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
  }
}

void beep(kit::Kit& kit, int hundredths, int hz) { kit.beep(hundredths, hz); }

}  // namespace screen
