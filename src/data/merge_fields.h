#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "data/saved_game.h"
#include "data/save_fields.h"

// The fields the screens edit, each with the bytes of the file it owns, for
// merging an edit with another program's change field by field: a record's
// name, nickname, age, 33 scores, equipment, saints and formulae, and the
// six party values.
namespace data {

struct MergeField {
  std::string_view label;  // as a message names it: "Str", "Age"
  // Where it lies (in the record, or in the file for a party value); the
  // equipment owns its count and its entries.
  std::array<ByteRange, 2> owns{};
  int range_count = 1;
  std::span<const ByteRange> ranges() const { return std::span(owns).first(static_cast<std::size_t>(range_count)); }
};

// The record's fields, in the order the character form shows them.
std::span<const MergeField> record_merge_fields();
// The six party values, in the party form's order.
std::span<const MergeField> party_merge_fields();

// A record as the character editor writes it from `buffers` (which stay as
// they are).
RecordBytes as_written(const EditBuffers& buffers);
// A record as the character editor writes it back once read and left
// unchanged: where these differ from `record`, the editor's writing differs
// (bytes after a name's NUL, spare formula bits), not a field's value.
RecordBytes as_written(const RecordBytes& record, const Catalogue& catalogue);

}  // namespace data
