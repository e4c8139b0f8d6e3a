#pragma once

#include <array>
#include <string_view>

#include "data/edit_buffers.h"

namespace data {

// The names of the attributes and skills in record order, as the character
// editor and the character sheet label them. Every attribute label is 5
// characters and every skill label 7, so that the values line up.
inline constexpr std::array<std::string_view, attribute_count> attribute_labels = {
    "End: ", "Str: ", "Agl: ", "Per: ", "Int: ", "Chr: ", " DF: ",
};

inline constexpr std::array<std::string_view, skill_count> skill_labels = {
    "WEdge: ", "WImp : ", "WFll : ", "WPol : ", "WThr : ", "WBow : ", "WMsl : ", "Alch : ", "Relg : ", "Virt : ",
    "SpkC : ", "SpkL : ", "R&W  : ", "Heal : ", "Arti : ", "Stlth: ", "StrWs: ", "Ride : ", "WdWse: ",
};

}  // namespace data
