#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/text_list.h"

namespace data {

inline constexpr int item_name_width = 19;
inline constexpr int item_name_row_width = 20;
// A one-byte count names at most 255 item entries.
inline constexpr int item_type_room = 255;
inline constexpr int saint_room = 136;
inline constexpr int saint_name_width = 23;
inline constexpr int saint_name_cut = 22;
inline constexpr int formula_room = 66;
inline constexpr int formula_name_width = 31;
inline constexpr int formula_name_cut = 30;

using SaintName = std::array<char, saint_name_width + 1>;
using FormulaName = std::array<char, formula_name_width + 1>;

// The game's names for item types, saints and formulae.
struct Catalogue {
  // One row per named item entry, in file order, blank-padded to 19
  // characters; the row number is the item code that records store.
  kit::TextList item_name_list{0, item_name_row_width};
  int item_name_count = 0;
  // Indexed by row of item_name_list, so that every row has the values of
  // its own entry even when unnamed entries come before it.
  std::array<std::int16_t, item_type_room> type_extra{};
  std::array<std::int16_t, item_type_room> type_wt{};
  std::array<std::int16_t, item_type_room> type_quality{};
  // The entry number in the file of each row.
  std::array<int, item_type_room> item_entry_number{};
  // Blank-padded names, NUL at the end; empty texts above the counts.
  std::array<SaintName, saint_room> saint_names{};
  int saint_count = 0;
  std::array<FormulaName, formula_room> formula_names{};
  int formula_count = 0;
};

struct CatalogueReading {
  std::optional<Catalogue> catalogue;
  // Set instead of `catalogue` when the file cannot be opened or is damaged.
  std::optional<std::string> error;
  // The texts to show, in order, when more saints or formulae were found
  // than the program has room for.
  std::vector<std::string> warnings;
};

inline constexpr std::string_view catalogue_file_name = "GRIMHOLT.LST";

// The catalogue from the bytes of a catalogue file; `file_name` is the name
// the messages use.
CatalogueReading parse_catalogue(std::span<const std::uint8_t> bytes, std::string_view file_name);

// Reads the catalogue file at `path`; messages name it GRIMHOLT.LST.
CatalogueReading read_catalogue(const std::string& path);

}  // namespace data
