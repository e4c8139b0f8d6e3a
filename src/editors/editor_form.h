#pragma once

#include <memory>
#include <string_view>

#include "kit/rect.h"

namespace kit {
class Form;
class Kit;
}  // namespace kit

namespace editors {

// An empty form as the editors that save show one: single-lined in the form
// colour under `title`, with a shadow, and the save hint as its begin and
// end hooks.
std::unique_ptr<kit::Form> make_editor_form(kit::Kit& kit, kit::Rect rect, std::string_view title);

}  // namespace editors
