#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_layout.h"
#include "platform/outcome.h"
#include "platform/text_list.h"

namespace data {

inline constexpr int item_name_width = 19;
inline constexpr int item_name_row_width = 20;
// A one-byte count names at most 255 item entries.
inline constexpr int item_type_room = 255;
inline constexpr int saint_room = 136;
inline constexpr int formula_room = 66;

// The game's names for item types, saints and formulae.
struct Catalogue {
  // One row per named item entry, in file order, blank-padded to 19
  // characters; the row number is the item code that records store.
  platform::TextList item_name_list{0, item_name_row_width};
  int item_name_count = 0;
  // One value per row of item_name_list, so that every row has the values
  // of its own entry even when unnamed entries come before it.
  std::vector<std::int16_t> type_extra;
  std::vector<std::int16_t> type_wt;
  std::vector<std::int16_t> type_quality;
  // The entry number in the file of each row.
  std::vector<int> item_entry_number;
  // Saint and formula number i is name i, blank-padded to the list's
  // name_width; as many as were kept (see NameListShape).
  std::vector<std::string> saint_names;
  std::vector<std::string> formula_names;
};

// Saints and formulae are one kind of list: names a character knows by
// number, read one after the other from the catalogue.
struct NameListShape {
  std::vector<std::string> Catalogue::*names;
  // Where the file's first bytes hold the number of names.
  std::size_t count_byte;
  // Names beyond this many are read and dropped, with a warning.
  int room;
  int name_width;
  // Longer names keep this many characters.
  int name_cut;
  // One further text per name follows the names; it is skipped.
  bool followed_by_texts;
  // Formatted with the number found and the room.
  const char* too_many_format;
};

inline constexpr std::array<NameListShape, 2> name_lists{{
    {&Catalogue::saint_names, catalogue_layout::saint_count, saint_room, 23, 22, true,
     "%d saints found, only first %d will be available."},
    {&Catalogue::formula_names, catalogue_layout::formula_count, formula_room, 31, 30, false,
     "%d formula found, only first %d will be available."},
}};
inline constexpr const NameListShape& saint_list = name_lists[0];
inline constexpr const NameListShape& formula_list = name_lists[1];

// A catalogue read whole, with the texts to show, in order, when more saints
// or formulae were found than the program has room for.
struct LoadedCatalogue {
  Catalogue catalogue;
  std::vector<std::string> warnings;
};

inline constexpr std::string_view catalogue_file_name = "GRIMHOLT.LST";

// The catalogue from the bytes of a catalogue file, refused when the file
// ends too soon; `file_name` is the name the messages use.
platform::Outcome<LoadedCatalogue> parse_catalogue(std::span<const std::uint8_t> bytes, std::string_view file_name);

// Reads the catalogue file at `path`, refused also when it cannot be
// opened; messages name it GRIMHOLT.LST.
platform::Outcome<LoadedCatalogue> read_catalogue(const std::string& path);

// What the command line says when `directory` holds no catalogue: where it
// looked, and how the game's directory is named.
std::string no_catalogue_text(std::string_view directory);

}  // namespace data
