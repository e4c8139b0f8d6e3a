#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "kit/form_results.h"

namespace kit {
class Kit;
}

namespace screen {

inline constexpr std::size_t print_file_name_width = 13;

// The file name the "[ Print To ]" form edits, with room for its NUL.
using PrintFileName = std::array<char, print_file_name_width + 1>;

// Twelve blanks, as every print command starts the name.
PrintFileName blank_print_file_name();

// The one-field "[ Print To ]" form on `file_name` (13 characters and a NUL),
// in the pop-up colours while it lasts. Gives how the run ended; the name
// changes only when it was accepted.
kit::FormResult print_to_form(kit::Kit& kit, std::span<char> file_name);

}  // namespace screen
