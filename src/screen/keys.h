#pragma once

#include <cstdint>
#include <string_view>

namespace kit {
class Kit;
}

namespace screen {

inline constexpr std::uint8_t kEscapeCharacter = 27;

// Drops every key until Escape, without a sound.
void wait_for_escape(kit::Kit& kit);

// The first key whose upper-cased character is in allowed, or Escape (27);
// with allowed empty, the first key of any kind, a click included but not
// the wheel, which is turned by the way. Function and cursor keys give 0,
// which is in no allowed set.
std::uint8_t read_allowed_key(kit::Kit& kit, std::string_view allowed);

void beep(kit::Kit& kit, int hundredths, int hz);

}  // namespace screen
