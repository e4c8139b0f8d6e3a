#include "data/catalogue.h"

#include <algorithm>
#include <cstdio>

#include "data/save_layout.h"
#include "platform/binary_file.h"
#include "platform/open_error.h"

namespace data {
namespace {

using namespace catalogue_layout;

class CatalogueBytes {
 public:
  explicit CatalogueBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::span<const std::uint8_t>> take(std::size_t count) {
    if (bytes_.size() - position_ < count) return std::nullopt;
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }

  // The text up to its NUL; the NUL is passed over.
  std::optional<std::string_view> take_text() {
    const auto rest = bytes_.subspan(position_);
    const auto nul = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (nul == rest.end()) return std::nullopt;
    const auto length = static_cast<std::size_t>(nul - rest.begin());
    position_ += length + 1;
    return std::string_view(reinterpret_cast<const char*>(rest.data()), length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

template <std::size_t Size>
void put_padded(std::array<char, Size>& slot, std::string_view name, std::size_t cut, std::size_t width) {
  slot.fill('\0');
  const auto kept = name.substr(0, cut);
  std::copy(kept.begin(), kept.end(), slot.begin());
  std::fill(slot.begin() + static_cast<std::ptrdiff_t>(kept.size()), slot.begin() + static_cast<std::ptrdiff_t>(width),
            ' ');
}

std::string limit_warning(const char* format, int found, int room) {
  char text[80];
  std::snprintf(text, sizeof text, format, found, room);
  return text;
}

CatalogueReading damaged(std::string_view file_name) {
  return {std::nullopt, std::string(file_name) + " is damaged - it ends too soon.", {}};
}

}  // namespace

CatalogueReading parse_catalogue(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  CatalogueBytes input(bytes);
  const auto counts = input.take(first_item_entry);
  if (!counts) return damaged(file_name);
  const int item_count = (*counts)[catalogue_layout::item_count];
  const int saints_found = (*counts)[catalogue_layout::saint_count];
  const int formulae_found = (*counts)[catalogue_layout::formula_count];

  CatalogueReading reading;
  Catalogue& catalogue = reading.catalogue.emplace();
  catalogue.item_name_list = kit::TextList(item_count, item_name_row_width);
  for (int entry = 0; entry < item_count; ++entry) {
    const auto item = input.take(item_entry_size);
    if (!item) return damaged(file_name);
    if ((*item)[0] == 0) continue;
    const auto name_field = item->first(item_name_size);
    const auto name_end = std::find(name_field.begin(), name_field.end(), std::uint8_t{0});
    std::string name(name_field.begin(), name_end);
    name.resize(item_name_width, ' ');
    const auto row = static_cast<std::size_t>(catalogue.item_name_count);
    catalogue.item_name_list.append(name);
    catalogue.type_extra[row] = (*item)[type_extra];
    catalogue.type_wt[row] = (*item)[type_wt];
    catalogue.type_quality[row] = (*item)[type_quality];
    catalogue.item_entry_number[row] = entry;
    ++catalogue.item_name_count;
  }

  if (saints_found > saint_room) {
    reading.warnings.push_back(
        limit_warning("%d saints found, only first %d will be available.", saints_found, saint_room));
  }
  for (int saint = 0; saint < saints_found; ++saint) {
    const auto name = input.take_text();
    if (!name) return damaged(file_name);
    if (catalogue.saint_count < saint_room) {
      put_padded(catalogue.saint_names[static_cast<std::size_t>(catalogue.saint_count)], *name, saint_name_cut,
                 saint_name_width);
      ++catalogue.saint_count;
    }
  }
  // One further text per saint found, which the program does not use.
  for (int saint = 0; saint < saints_found; ++saint) {
    if (!input.take_text()) return damaged(file_name);
  }

  if (formulae_found > formula_room) {
    reading.warnings.push_back(
        limit_warning("%d formula found, only first %d will be available.", formulae_found, formula_room));
  }
  for (int formula = 0; formula < formulae_found; ++formula) {
    const auto name = input.take_text();
    if (!name) return damaged(file_name);
    if (catalogue.formula_count < formula_room) {
      put_padded(catalogue.formula_names[static_cast<std::size_t>(catalogue.formula_count)], *name, formula_name_cut,
                 formula_name_width);
      ++catalogue.formula_count;
    }
  }
  return reading;
}

CatalogueReading read_catalogue(const std::string& path) {
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  if (!opening.file) return {std::nullopt, platform::open_error_text(catalogue_file_name, opening.error_number), {}};
  std::vector<std::uint8_t> bytes(opening.file->size());
  bytes.resize(opening.file->read_at(0, bytes));
  return parse_catalogue(bytes, catalogue_file_name);
}

}  // namespace data
