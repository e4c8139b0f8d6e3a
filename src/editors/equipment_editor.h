#pragma once

#include <array>

#include "data/edit_buffers.h"

namespace data {
struct Catalogue;
}

namespace kit {
class Kit;
}

namespace editors {

// The "[ Items ]" grid over the character's 64 equipment rows. Names are
// looked up in the catalogue, which gives a row its code, quality, Wt and
// extra value. An abandoned run puts every row back as it was; nothing is
// written to the file here.
void equipment_editor(kit::Kit& kit, const data::Catalogue& catalogue,
                      std::array<data::EquipmentRow, data::equipment_row_count>& rows);

}  // namespace editors
