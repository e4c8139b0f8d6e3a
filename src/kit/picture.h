#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// The character that a picture letter takes for a typed key, upper-cased
// for '!', or nothing when the letter refuses it.
std::optional<std::uint8_t> picture_accepts(char picture_letter, std::uint8_t typed);

}  // namespace kit
