#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/edit_buffers.h"

namespace data {

// The names of the attributes and skills in record order: the keys of the
// JSON export, the words of a difference line and, laid out, the labels of
// the character editor and the character sheet.
inline constexpr std::array<std::string_view, attribute_count> attribute_names = {"End", "Str", "Agl", "Per",
                                                                                   "Int", "Chr", "DF"};
inline constexpr std::array<std::string_view, skill_count> skill_names = {
    "WEdge", "WImp", "WFll", "WPol", "WThr", "WBow", "WMsl", "Alch", "Relg",  "Virt",
    "SpkC",  "SpkL", "R&W",  "Heal", "Arti", "Stlth", "StrWs", "Ride", "WdWse"};

// Attribute `k` as the editor and the sheet label it, its name to the right
// of 3 columns and ": " (" DF: "), so that every label is 5 characters.
std::string attribute_label(std::size_t k);

// Skill `k` so, its name to the left of 5 columns and ": " ("WImp : "), 7
// characters in all.
std::string skill_label(std::size_t k);

}  // namespace data
