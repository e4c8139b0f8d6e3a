#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "data/merge_fields.h"
#include "data/saved_game.h"
#include "platform/write_batch.h"

// Merging the user's edit with another program's change of the same save,
// field by field (see merge_fields.h): a field only the user changed is
// written; one only the other program changed keeps its value; one both
// changed to the same value is left as the file has it; one both changed
// to different values is a conflict, and then nothing is written.
namespace data {

// The bytes each side gives a field: as the file held them when the edit
// was read (base) and holds them now (theirs), and as the editor would
// write the field from each side (the user's edit: ours). The editor's
// writing is compared with the editor's writing, and the file with the
// file, so that bytes no value holds (after a name's NUL) count as nothing.
struct MergeSides {
  std::span<const std::uint8_t> base_as_read;
  std::span<const std::uint8_t> base_as_written;
  std::span<const std::uint8_t> ours_as_written;
  std::span<const std::uint8_t> theirs_as_read;
  std::span<const std::uint8_t> theirs_as_written;
};

struct FieldMerge {
  // Indexes of the fields to write from the user's edit.
  std::vector<std::size_t> written;
  // Labels of the fields both changed, differently.
  std::vector<std::string_view> conflicts;
};

FieldMerge merge_fields(std::span<const MergeField> fields, const MergeSides& sides);

// What a refused merge says: "Str and Age were changed by another program
// too - load again to see them."
std::string conflict_text(const std::vector<std::string_view>& labels);

// A character's edit (the buffers, read from their record_slot) against
// the record the file holds there now.
struct RecordMerge {
  FieldMerge fields;
  // The record as the merged save leaves it: the file's, with the user's
  // fields written over it.
  RecordBytes merged{};
  // The batch of the merged save: only the bytes of the user's fields, the
  // record expected as the file holds it now.
  platform::WriteBatch batch;
};
RecordMerge merge_record(const EditBuffers& buffers, const RecordBytes& theirs, const Catalogue& catalogue);

// The party's six values, edited from `base`, against those the file holds now.
struct PartyMerge {
  FieldMerge fields;
  PartyValues merged;
  platform::WriteBatch batch;
};
PartyMerge merge_party(const PartyValues& base, const PartyValues& ours, const PartyValues& theirs);

}  // namespace data
