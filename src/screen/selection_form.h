#pragma once

#include <span>
#include <string_view>

#include "kit/form_results.h"

namespace kit {
class Kit;
}  // namespace kit

namespace platform {
class TextList;
}  // namespace platform

namespace screen {

enum class SelectionShadow { none, drop };

// The one-field form that asks for a saved game's file name: double-lined,
// at row 9, column 7, with `choices` opening as soon as the field is entered.
// The field holds one upper-cased character for every byte of `bound` but
// its NUL; `bound` gets the name only when the form is accepted.
kit::FormResult run_selection_form(kit::Kit& kit, std::string_view label, std::string_view help_line,
                                   std::span<char> bound, const platform::TextList& choices, SelectionShadow shadow);

}  // namespace screen
