#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "kit/rect.h"

namespace kit {
class Kit;
}

namespace editors {

// The saints list and the formulae list are one design: a pop-up of one
// yes/no field per name the catalogue gives, on a page that scrolls under
// its window, each field bound to the character's flag of that number.
struct KnownList {
  const data::NameListShape& names;
  std::span<std::uint8_t> (*flags)(data::EditBuffers& buffers);
  // Border included; the page is as wide as the window.
  kit::Rect window;
  std::string_view title;
  std::string_view help_line;
  // Shown in place of a list without names.
  std::string_view no_names_text;
};

// clang-format off
inline constexpr KnownList saints_list{
    data::saint_list,
    [](data::EditBuffers& buffers) { return std::span<std::uint8_t>(buffers.saint_flags); },
    {5, 24, 13, 29},
    "[ Saints ]",
    "Know this Saint?",
    "GRIMHOLT.LST lists no saints.",
};

inline constexpr KnownList formulae_list{
    data::formula_list,
    [](data::EditBuffers& buffers) { return std::span<std::uint8_t>(buffers.formula_flags); },
    {5, 18, 13, 36},
    "[ Formulas ]",
    "Know this Formula?",
    "GRIMHOLT.LST lists no formulae.",
};
// clang-format on

// Runs the list until F10 or Escape (each confirmed). Accepted, the flags
// typed into change; abandoned, the shown flags are as they were. Flags
// beyond the catalogue's names are neither shown nor changed. Without names
// only a message box shows.
void run_known_list(kit::Kit& kit, const data::Catalogue& catalogue, data::EditBuffers& buffers, const KnownList& list);

}  // namespace editors
