/*
 * Builds, at compile time, the tables that tie each edited field to its label and its bytes, and
 * gives a record's bytes as the editor would write them. Record fields are placed by offsets
 * within a record, party values by save_layout offsets. The two as_written functions share one
 * encoding step.
 */
#include "data/merge_fields.h"

#include "data/character_codec.h"
#include "data/save_layout.h"

namespace data {
namespace {

using namespace record_layout;

constexpr ByteRange one(std::uint64_t offset, std::size_t size) { return {static_cast<std::size_t>(offset), size}; }

// Name, nickname and age, then the scores, then equipment, saints and formulae. It must match the
// entries make_record_fields fills in: one too many does not compile, one too few leaves an entry
// with no label.
constexpr std::size_t kFields = 3 + score_count + 3;

// What a message calls a maximum attribute, beside the current one's name.
constexpr std::array<std::string_view, attribute_count> kMaximumLabels = {"End max", "Str max", "Agl max", "Per max",
                                                                          "Int max", "Chr max", "DF max"};

constexpr std::array<MergeField, kFields> make_record_fields() {
  std::array<MergeField, kFields> fields{};
  std::size_t n = 0;
  fields[n++] = {"Name", {one(char_name, char_name_size)}};
  fields[n++] = {"Nickname", {one(nickname, nickname_size)}};
  fields[n++] = {"Age", {one(age, 1)}};
  for (const ScoreField& score : score_fields) {
    // Maximums follow the current attributes in the index, so attribute_count is taken off: index
    // attribute_count + 2 gives "Agl max".
    const std::string_view label =
        score.group == "maximum" ? kMaximumLabels[static_cast<std::size_t>(score.index - attribute_count)] : score.name;
    fields[n++] = {label, {one(scores + static_cast<std::size_t>(score.index), 1)}};
  }
  // The closing 2 is range_count; left at its default of 1, ranges() would give the count byte
  // without the entries.
  fields[n++] = {"Equipment",
                 {one(equipment_count, 1), one(equipment, equipment_entry_size * equipment_entries)},
                 2};
  fields[n++] = {"Saints", {one(saint_bits, saint_bits_size)}};
  fields[n++] = {"Formulae", {one(formula_bits, formula_bits_size)}};
  return fields;
}

constexpr std::array<MergeField, kFields> kRecordFields = make_record_fields();

constexpr std::array<MergeField, 6> kPartyFields{{
    {"Florins", {one(save_layout::florins, 2)}},
    {"Groschens", {one(save_layout::groschens, 2)}},
    {"Pfenniges", {one(save_layout::pfennigs, 2)}},
    {"Bank Note", {one(save_layout::bank_notes, 2)}},
    {"Fame", {one(save_layout::fame, 2)}},
    {"PStone", {one(save_layout::stone_quality, 2)}},
}};

}  // namespace

std::span<const MergeField> record_merge_fields() { return kRecordFields; }

std::span<const MergeField> party_merge_fields() { return kPartyFields; }

RecordBytes as_written(const EditBuffers& buffers) {
  // encode_character works on the buffers it is given, so it gets a copy and the caller's stay
  // unchanged.
  EditBuffers copy = buffers;
  encode_character(copy);
  return copy.record_buffer;
}

RecordBytes as_written(const RecordBytes& record, const Catalogue& catalogue) {
  EditBuffers decoded;
  decode_character(record, catalogue, decoded);
  return as_written(decoded);
}

}  // namespace data
