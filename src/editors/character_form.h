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

// The form's fields by number, in cursor order.
namespace character_field {
inline constexpr int name = 0;
inline constexpr int nickname = 1;
inline constexpr int age = 2;
// Attribute k: current value in field first_attribute + 2k, maximum after it.
inline constexpr int first_attribute = 3;
inline constexpr int first_skill = 17;
inline constexpr int equipment = 36;
inline constexpr int saints = 37;
inline constexpr int formulae = 38;
inline constexpr int count = 39;
}  // namespace character_field

// The "Character Editor" form bound to the edit buffers, with the save hint
// as its begin and end hooks. The buffers and the sub-screens must outlive
// the form.
std::unique_ptr<kit::Form> make_character_form(kit::Kit& kit, data::EditBuffers& buffers,
                                               const CharacterSubscreens& subscreens);

}  // namespace editors
