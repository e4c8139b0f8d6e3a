/*
 * Decides which of the user's changes can go into a save that has changed since it was read, and
 * builds the batch that writes them. Base, ours and theirs are first brought into byte images of
 * the same layout; merge_fields compares these and sorts the fields, and write_fields then puts
 * the chosen ones into both the batch and the merged copy. One conflict is enough to leave the
 * batch empty and the merged result equal to theirs.
 */
#include "data/field_merge.h"

#include <algorithm>
#include <cstddef>

#include "data/save_fields.h"
#include "data/save_layout.h"

namespace data {
namespace {

// A field can cover several byte ranges and counts as the same only when they all match. Both
// images must reach to the end of each range, since subspan does not check.
bool same_in(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, const MergeField& field) {
  return std::ranges::all_of(field.ranges(), [&](const ByteRange& range) {
    return std::ranges::equal(a.subspan(range.offset, range.size), b.subspan(range.offset, range.size));
  });
}

// Adds the written fields' bytes of `ours` to `batch`, at `start` in the
// file, and puts them over `merged`.
void write_fields(std::span<const MergeField> fields, const FieldMerge& merge, std::span<const std::uint8_t> ours,
                  std::uint64_t start, platform::WriteBatch& batch, std::span<std::uint8_t> merged) {
  for (const std::size_t index : merge.written) {
    for (const ByteRange& range : fields[index].ranges()) {
      const auto bytes = ours.subspan(range.offset, range.size);
      // Range offsets count from the start of the record or header, so the position in the file
      // needs `start` added, while the position in `merged` does not.
      batch.add(start + range.offset, bytes);
      std::ranges::copy(bytes, merged.begin() + static_cast<std::ptrdiff_t>(range.offset));
    }
  }
}

// The header as the party editor writes `values` into it; the rest 0.
std::vector<std::uint8_t> party_image(const PartyValues& values) {
  // Rendering the values as header bytes lets the party go through the same comparison as a
  // record. Bytes that no value covers are 0 in each image and so cannot count as a change.
  std::vector<std::uint8_t> image(save_layout::save_header_size, 0);
  platform::WriteBatch batch;
  add_party_values(batch, values);
  batch.apply_to(image);
  return image;
}

}  // namespace

FieldMerge merge_fields(std::span<const MergeField> fields, const MergeSides& sides) {
  FieldMerge merge;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const MergeField& field = fields[i];
    const bool ours_changed = !same_in(sides.ours_as_written, sides.base_as_written, field);
    const bool theirs_changed = !same_in(sides.theirs_as_read, sides.base_as_read, field);
    // With base 10 and theirs 10, ours 12 is written. With theirs 14 the field is a conflict, and
    // with theirs 12 it is neither, because the file already holds the user's value.
    if (ours_changed && !theirs_changed) merge.written.push_back(i);
    // Agreement is judged on the written forms, so the same name entered on both sides is no
    // conflict even when the file has other bytes after its NUL.
    if (ours_changed && theirs_changed && !same_in(sides.ours_as_written, sides.theirs_as_written, field)) {
      merge.conflicts.push_back(field.label);
    }
  }
  return merge;
}

std::string conflict_text(const std::vector<std::string_view>& labels) {
  std::string text;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Three labels A, B and C come out as "A, B and C", two as "A and B".
    if (i > 0) text += i + 1 == labels.size() ? " and " : ", ";
    text += labels[i];
  }
  text += labels.size() == 1 ? " was changed by another program too - load again to see it."
                             : " were changed by another program too - load again to see them.";
  return text;
}

RecordMerge merge_record(const EditBuffers& buffers, const RecordBytes& theirs, const Catalogue& catalogue) {
  const RecordBytes base_written = as_written(buffers.record_as_read, catalogue);
  const RecordBytes ours_written = as_written(buffers);
  const RecordBytes theirs_written = as_written(theirs, catalogue);
  RecordMerge merge;
  // The five sides have one type and are matched to the members of MergeSides by position, so a
  // swapped pair would still compile.
  merge.fields = merge_fields(record_merge_fields(), {buffers.record_as_read, base_written, ours_written, theirs,
                                                      theirs_written});
  merge.merged = theirs;
  // Without a slot there is no place in the file to write to, so the batch stays empty even though
  // fields.written may have entries.
  if (!merge.fields.conflicts.empty() || !buffers.record_slot) return merge;
  const int slot = *buffers.record_slot;
  // The expectation is theirs, not record_as_read: the bytes first read no longer match the file
  // once another program has changed the record, which is the case merged here.
  expect_record(merge.batch, slot, theirs);
  write_fields(record_merge_fields(), merge.fields, ours_written, save_layout::record_offset(slot), merge.batch,
               merge.merged);
  return merge;
}

PartyMerge merge_party(const PartyValues& base, const PartyValues& ours, const PartyValues& theirs) {
  const std::vector<std::uint8_t> base_image = party_image(base);
  const std::vector<std::uint8_t> ours_image = party_image(ours);
  const std::vector<std::uint8_t> theirs_image = party_image(theirs);
  PartyMerge merge;
  // An image made from values has no stray bytes, so one image serves both as read and as written.
  merge.fields = merge_fields(party_merge_fields(), {base_image, base_image, ours_image, theirs_image, theirs_image});
  merge.merged = theirs;
  if (!merge.fields.conflicts.empty()) return merge;
  expect_party_values(merge.batch, theirs);
  // Only a target for write_fields; the merged values returned are copied member by member below.
  std::vector<std::uint8_t> merged_image = theirs_image;
  write_fields(party_merge_fields(), merge.fields, ours_image, 0, merge.batch, merged_image);
  // The table's fields in the order of party_fields, whose members they are.
  for (const std::size_t index : merge.fields.written) {
    merge.merged.*(party_fields[index].value) = ours.*(party_fields[index].value);
  }
  return merge;
}

}  // namespace data
