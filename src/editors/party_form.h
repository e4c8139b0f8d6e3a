#pragma once

#include <memory>

namespace data {
struct PartyValues;
}

namespace kit {
class Form;
class Kit;
}  // namespace kit

namespace editors {

// The form's fields by number, in cursor order.
namespace party_field {
inline constexpr int florins = 0;
inline constexpr int groschens = 1;
inline constexpr int pfennigs = 2;
inline constexpr int bank_notes = 3;
inline constexpr int fame = 4;
inline constexpr int stone_quality = 5;
}  // namespace party_field

// The "Party Editor" form bound to `values`, with the save hint as its
// begin and end hooks and the coin checks on groschens and pfennigs. The
// values must outlive the form.
std::unique_ptr<kit::Form> make_party_form(kit::Kit& kit, data::PartyValues& values);

}  // namespace editors
