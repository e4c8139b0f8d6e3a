#pragma once

#include <cstdint>
#include <string_view>

namespace kit {
class Kit;
class Window;
}  // namespace kit

namespace screen {

inline constexpr std::uint8_t kEscapeCharacter = 27;

// Drops every key until Escape, without a sound.
void wait_for_escape(kit::Kit& kit);

// The first key whose upper-cased character is in allowed, or Escape (27);
// with allowed empty, the first key of any kind, a click included but not
// the wheel, which is turned by the way, nor a click on the frame or shadow
// of `box`, the window that asks. Function and cursor keys give 0, which is
// in no allowed set.
std::uint8_t read_allowed_key(kit::Kit& kit, std::string_view allowed, const kit::Window* box = nullptr);

void beep(kit::Kit& kit, int hundredths, int hz);

}  // namespace screen
