/*
 * Waits for the keys that close or answer a box, dropping input that does not count.
 */
#include "screen/keys.h"

#include "kit/kit.h"
#include "kit/window.h"
#include "platform/cp437.h"

namespace screen {

void wait_for_escape(kit::Kit& kit) {
  while (kit.read_key() != term::keys::escape) {
  }
}

namespace {

bool on_frame_or_shadow(const kit::Window* box, term::Key key) {
  return box && box->covers(key.row(), key.col()) && !box->text_area().contains(key.row(), key.col());
}

}  // namespace

std::uint8_t read_allowed_key(kit::Kit& kit, std::string_view allowed, const kit::Window* box) {
  for (;;) {
    const term::Key key = kit.read_key();
    if (key.is(term::keys::wheel_up) || key.is(term::keys::wheel_down)) continue;
    // Clicks in the text area or outside the box go on, and end the wait when any key will do.
    if (key.is(term::keys::click) && on_frame_or_shadow(box, key)) continue;
    const std::uint8_t ch = key.is_character() ? platform::cp437_to_upper(key.character()) : 0;
    // Escape ends the wait even if not listed. Letters arrive in upper case, so "YN" also accepts
    // y and n.
    if (allowed.empty() || key == term::keys::escape) return ch;
    if (ch != 0 && allowed.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
  }
}

void beep(kit::Kit& kit, int hundredths, int hz) { kit.beep(hundredths, hz); }

}  // namespace screen
