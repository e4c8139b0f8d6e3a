// The catalogue reader on any bytes: a catalogue within the program's room,
// or a refusal that names the file; never both, never neither.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "data/catalogue.h"
#include "property.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reading = data::parse_catalogue(std::span(data, size), data::catalogue_file_name);
  require(reading.catalogue.has_value() != reading.error.has_value(), "a catalogue or a refusal");
  if (reading.error) {
    require(reading.error->starts_with(data::catalogue_file_name), "the refusal names the file");
    return 0;
  }
  const data::Catalogue& catalogue = *reading.catalogue;
  require(size >= 3, "three counts were read");
  require(catalogue.item_name_count <= data[0], "no more named items than entries");
  require(catalogue.item_name_list.size() == catalogue.item_name_count, "one row per named item");
  for (int row = 0; row < catalogue.item_name_count; ++row) {
    require(catalogue.item_name_list.row(row).size() == data::item_name_row_width - 1, "item rows are padded to 19");
    const auto entry = catalogue.item_entry_number[static_cast<std::size_t>(row)];
    require(entry >= row && entry < data[0], "rows keep the order of their entries");
  }
  require(catalogue.saint_count == std::min<int>(data[1], data::saint_room), "saints up to the room");
  require(catalogue.formula_count == std::min<int>(data[2], data::formula_room), "formulae up to the room");
  require(reading.warnings.size() == (data[1] > data::saint_room ? 1u : 0u) + (data[2] > data::formula_room ? 1u : 0u),
          "one warning per list cut");
  for (int saint = 0; saint < catalogue.saint_count; ++saint) {
    const auto& name = catalogue.saint_names[static_cast<std::size_t>(saint)];
    require(std::strlen(name.data()) == data::saint_name_width, "saint names are padded and end in NUL");
  }
  for (int formula = 0; formula < catalogue.formula_count; ++formula) {
    const auto& name = catalogue.formula_names[static_cast<std::size_t>(formula)];
    require(std::strlen(name.data()) == data::formula_name_width, "formula names are padded and end in NUL");
  }
  return 0;
}
