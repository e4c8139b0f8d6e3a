// The catalogue reader on any bytes: a catalogue within the program's room,
// or a refusal that names the file; never both, never neither.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "property.h"

using fuzz::require;

// A refusal ends the run early, so every check after it may use the catalogue. The counts it is
// held against are read from the raw input, not from the parsed result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reading = data::parse_catalogue(std::span(data, size), data::catalogue_file_name);
  if (!reading) {
    require(reading.refusal().message.starts_with(data::catalogue_file_name), "the refusal names the file");
    return 0;
  }
  const data::Catalogue& catalogue = reading->catalogue;
  // Must stay ahead of the checks below: they index the count bytes in data, and only an accepted
  // input is known to be long enough.
  require(size >= 3, "three counts were read");
  require(catalogue.item_name_count <= data[0], "no more named items than entries");
  require(catalogue.item_name_list.size() == catalogue.item_name_count, "one row per named item");
  for (int row = 0; row < catalogue.item_name_count; ++row) {
    require(catalogue.item_name_list.row(row).size() == data::item_name_row_width - 1, "item rows are padded to 19");
    const auto entry = catalogue.item_entry_number[static_cast<std::size_t>(row)];
    // Entries without a name take no row, so a row number can fall behind its entry but never run
    // ahead. With three entries and the second nameless, rows 0 and 1 stand for entries 0 and 2.
    require(entry >= row && entry < data[0], "rows keep the order of their entries");
  }
  std::size_t lists_cut = 0;
  for (const data::NameListShape& list : data::name_lists) {
    const int found = data[list.count_byte];
    const std::vector<std::string>& names = catalogue.*list.names;
    require(names.size() == static_cast<std::size_t>(std::min(found, list.room)), "names up to the room");
    // A list counts once however many names it loses: two names over the room or twenty, lists_cut
    // goes up by one.
    if (found > list.room) ++lists_cut;
    for (const std::string& name : names) {
      require(name.size() == static_cast<std::size_t>(list.name_width) && name.find('\0') == std::string::npos,
              "names are padded to their width");
    }
  }
  require(reading->warnings.size() == lists_cut, "one warning per list cut");
  return 0;
}
