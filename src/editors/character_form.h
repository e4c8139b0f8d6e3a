#pragma once

#include <memory>

#include "editors/character_subscreens.h"

namespace data {
struct EditBuffers;
}

namespace kit {
class Form;
class Kit;
}  // namespace kit

namespace editors {

// The "Character Editor" form bound to the edit buffers, with the save hint
// as its begin and end hooks. The buffers and the sub-screens must outlive
// the form.
std::unique_ptr<kit::Form> make_character_form(kit::Kit& kit, data::EditBuffers& buffers,
                                               const CharacterSubscreens& subscreens);

}  // namespace editors
