/*
 * Turns the bytes of the game's name catalogue into lists of item types, saints and formulae.
 * read_catalogue loads the file and hands its bytes to parse_catalogue, which walks them once from
 * front to back through a CatalogueBytes cursor: the counts, the fixed-size item entries, then the
 * lists of NUL-ended texts. No part records where the next begins, so each must be consumed whole,
 * even what is dropped, before the next can be read. Running out of bytes anywhere refuses the
 * whole catalogue.
 */
#include "data/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "data/save_layout.h"
#include "platform/binary_file.h"
#include "platform/fixed_text.h"
#include "platform/joined_text.h"
#include "platform/open_error.h"

namespace data {
namespace {

using namespace catalogue_layout;

// A forward cursor over the bytes. position_ never passes the end, so the subtraction in take
// cannot wrap; a failed take or take_text leaves it where it was. What they return points into the
// caller's bytes, which must outlive it.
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
    const void* nul = std::memchr(rest.data(), 0, rest.size());
    // A text with no NUL before the end counts as cut off, not as a shorter text.
    if (nul == nullptr) return std::nullopt;
    const auto length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - rest.data());
    position_ += length + 1;
    return std::string_view(reinterpret_cast<const char*>(rest.data()), length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

std::string limit_warning(const char* format, int found, int room) {
  char text[80];
  std::snprintf(text, sizeof text, format, found, room);
  return text;
}

platform::Refusal damaged(std::string_view file_name) {
  return {platform::joined_text({file_name, " is damaged - it ends too soon."})};
}

// Reads the names of one list, and the texts after them if it has any;
// false when the file ends before them.
bool read_name_list(CatalogueBytes& input, const NameListShape& list, int found, LoadedCatalogue& loaded) {
  // With 140 saints and room for 136, all 140 names are read and the last 4 dropped, because the
  // texts and the next list start only after them.
  if (found > list.room) loaded.warnings.push_back(limit_warning(list.too_many_format, found, list.room));
  std::vector<std::string>& names = loaded.catalogue.*list.names;
  names.reserve(static_cast<std::size_t>(std::min(found, list.room)));
  for (int i = 0; i < found; ++i) {
    const auto name = input.take_text();
    if (!name) return false;
    if (static_cast<int>(names.size()) < list.room) {
      // The cut comes before the padding, so a saint's name keeps at most 22 characters and fills
      // 23, ending in at least one blank.
      names.push_back(platform::blank_padded(platform::cut_to(*name, static_cast<std::size_t>(list.name_cut)),
                                             static_cast<std::size_t>(list.name_width)));
    }
  }
  // The texts stand together after all the names, not each behind its own name, hence a second
  // loop over the full number found.
  if (list.followed_by_texts) {
    for (int i = 0; i < found; ++i) {
      if (!input.take_text()) return false;
    }
  }
  return true;
}

}  // namespace

platform::Outcome<LoadedCatalogue> parse_catalogue(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  CatalogueBytes input(bytes);
  const auto counts = input.take(first_item_entry);
  if (!counts) return damaged(file_name);
  const int items_found = (*counts)[catalogue_layout::item_count];

  LoadedCatalogue loaded;
  Catalogue& catalogue = loaded.catalogue;
  catalogue.item_name_list = platform::TextList(items_found, item_name_row_width);
  catalogue.item_name_list.reserve(items_found);
  // Room for every entry, cut to the named ones after.
  const auto set_rows = [&catalogue](int rows) {
    const auto size = static_cast<std::size_t>(rows);
    catalogue.type_extra.resize(size);
    catalogue.type_wt.resize(size);
    catalogue.type_quality.resize(size);
    catalogue.item_entry_number.resize(size);
  };
  set_rows(items_found);
  for (int entry = 0; entry < items_found; ++entry) {
    const auto item = input.take(item_entry_size);
    if (!item) return damaged(file_name);
    const auto name_field = item->first(item_name_size);
    const std::string_view name =
        platform::text_up_to_nul(std::span(reinterpret_cast<const char*>(name_field.data()), name_field.size()));
    // An unnamed entry takes no row, so rows and entry numbers drift apart: if entry 0 is unnamed
    // and entry 1 named, row 0 gets entry number 1. A name of blanks only is not empty here and
    // keeps its row.
    if (name.empty()) continue;
    const auto row = static_cast<std::size_t>(catalogue.item_name_count);
    catalogue.item_name_list.append(platform::blank_padded(name, item_name_width));
    catalogue.type_extra[row] = (*item)[type_extra];
    catalogue.type_wt[row] = (*item)[type_wt];
    catalogue.type_quality[row] = (*item)[type_quality];
    catalogue.item_entry_number[row] = entry;
    ++catalogue.item_name_count;
  }
  // Drops the unused tail, so that the value lists are as long as the list of names.
  set_rows(catalogue.item_name_count);
  // The order of name_lists is the order in the file; swapping its elements would misread both.
  for (const NameListShape& list : name_lists) {
    if (!read_name_list(input, list, (*counts)[list.count_byte], loaded)) return damaged(file_name);
  }
  return loaded;
}

std::string no_catalogue_text(std::string_view directory) {
  return platform::joined_text({"no ", catalogue_file_name, " in ", directory,
                                ": start the editor in the game's directory, or name it: grimholt-editor GAME_DIR ..."});
}

platform::Outcome<LoadedCatalogue> read_catalogue(const std::string& path) {
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  if (!opening) {
    const int error_number = opening.refusal().error_number;
    return platform::Refusal{platform::open_error_text(catalogue_file_name, error_number), error_number};
  }
  std::vector<std::uint8_t> bytes(opening->size());
  // Keeps only the bytes really read, so that a short read is refused as damaged instead of being
  // parsed as zeros.
  bytes.resize(opening->read_at(0, bytes));
  return parse_catalogue(bytes, catalogue_file_name);
}

}  // namespace data
