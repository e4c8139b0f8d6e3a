#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/character_labels.h"
#include "data/edit_buffers.h"
#include "data/equipment_rules.h"
#include "data/saved_game.h"

// The named fields of a saved game, one table shared by the export to JSON,
// the import from it and the difference of two saves: what each field is
// called, where it lies, what it may hold and whether an import may change
// it. Offsets come from save_layout; this file spells none.
namespace data {

// What an import may do with a header field.
enum class FieldAccess {
  editable,   // written as the party editor writes it
  must_match  // read only: an import must give the file's own value
};

// One of the six party values (see PartyValues).
struct PartyField {
  std::string_view key;
  std::int16_t PartyValues::*value;
  // The values an import accepts for a changed field; a stored value out of
  // range stays as long as it is not changed, as in the party editor.
  NumberRange range;
};

inline constexpr NumberRange party_value_range{0, 32767};
inline constexpr std::array<PartyField, 6> party_fields{{
    {"florins", &PartyValues::florins, party_value_range},
    {"groschens", &PartyValues::groschens, {0, 19}},
    {"pfennigs", &PartyValues::pfennigs, {0, 11}},
    {"bank_notes", &PartyValues::bank_notes, party_value_range},
    {"fame", &PartyValues::fame, party_value_range},
    {"stone_quality", &PartyValues::stone_quality, party_value_range},
}};

// The header's texts, which the editor shows but never writes.
struct HeaderText {
  std::string_view key;
  std::uint64_t offset;
  std::size_t size;
};
inline constexpr std::array<HeaderText, 2> header_texts{{
    {"game_name", save_layout::game_name, save_layout::game_name_size},
    {"save_note", save_layout::save_note, save_layout::save_note_size},
}};

// One of the 33 scores of a record: current attributes, maximum attributes,
// skills, in record order.
struct ScoreField {
  std::string_view group;  // the JSON object that holds it
  std::string_view name;   // its key there (see character_labels.h)
  int index;               // into EditBuffers::edit_scores
};

// What a difference line calls a score: its name, "max" after a maximum's.
inline std::string score_label(const ScoreField& score) {
  return std::string(score.name) + (score.group == "maximum" ? " max" : "");
}

constexpr std::array<ScoreField, score_count> make_score_fields() {
  std::array<ScoreField, score_count> fields{};
  for (int k = 0; k < attribute_count; ++k) {
    const std::string_view name = attribute_names[static_cast<std::size_t>(k)];
    fields[static_cast<std::size_t>(k)] = {"current", name, k};
    fields[static_cast<std::size_t>(attribute_count + k)] = {"maximum", name, attribute_count + k};
  }
  for (int k = 0; k < skill_count; ++k) {
    fields[static_cast<std::size_t>(2 * attribute_count + k)] = {"skills", skill_names[static_cast<std::size_t>(k)],
                                                                 2 * attribute_count + k};
  }
  return fields;
}
inline constexpr std::array<ScoreField, score_count> score_fields = make_score_fields();
inline constexpr std::array<std::string_view, 3> score_groups = {"current", "maximum", "skills"};

// The age and every score are one byte each.
inline constexpr NumberRange byte_range{0, 255};

// A record's two texts, in the edit buffers' blank-padded form, in the
// order of the export.
struct RecordText {
  std::string_view key;    // in the JSON export
  std::string_view label;  // what a difference line calls it
  bool quoted;             // in a difference line, so that a blank one shows
  int width;               // the characters the field holds
  std::span<char> (*text)(EditBuffers&);
  std::span<const char> (*text_of)(const EditBuffers&);
};
inline constexpr std::array<RecordText, 2> record_texts{{
    {"name", "name", false, name_width, [](EditBuffers& b) { return std::span<char>(b.edit_name); },
     [](const EditBuffers& b) { return std::span<const char>(b.edit_name); }},
    {"nickname", "nickname", true, nickname_width, [](EditBuffers& b) { return std::span<char>(b.edit_nickname); },
     [](const EditBuffers& b) { return std::span<const char>(b.edit_nickname); }},
}};

// A text of the edit buffers (a record's, an equipment row's name) as
// UTF-8, without the padding the next write drops.
std::string utf8_text(std::span<const char> field);

// A record's numbers other than its scores, after its texts in the export.
struct RecordNumber {
  std::string_view key;    // in the JSON export
  std::string_view label;  // what a difference line calls it
  std::int16_t EditBuffers::*value;
  NumberRange range;       // what an import takes for a changed one
};
inline constexpr std::array<RecordNumber, 1> record_numbers{{
    {"age", "Age", &EditBuffers::edit_age, byte_range},
}};

// Saints and formulae: known by number, named by the catalogue.
struct KnownList {
  std::string_view key;
  std::string_view kind;  // one of them, in a message
  // Put before the name in a difference line ("knows St. Alpha", "knows
  // formula Fire"): saints' names say what they are.
  std::string_view label;
  const NameListShape& shape;
  std::span<std::uint8_t> (*flags)(EditBuffers&);
  std::span<const std::uint8_t> (*flags_of)(const EditBuffers&);
};

inline constexpr std::array<KnownList, 2> known_lists{{
    {"saints", "saint", "", saint_list, [](EditBuffers& b) { return std::span<std::uint8_t>(b.saint_flags); },
     [](const EditBuffers& b) { return std::span<const std::uint8_t>(b.saint_flags); }},
    {"formulae", "formula", "formula ", formula_list, [](EditBuffers& b) { return std::span<std::uint8_t>(b.formula_flags); },
     [](const EditBuffers& b) { return std::span<const std::uint8_t>(b.formula_flags); }},
}};

// The catalogue's name of saint or formula `number`, without its padding;
// empty when the catalogue has none.
std::string_view known_name(const Catalogue& catalogue, const KnownList& list, int number);

// A record's bytes that no field interprets, kept as the game wrote them:
// (offset, size) within the record.
struct ByteRange {
  std::size_t offset;
  std::size_t size;
};
std::span<const ByteRange> record_other_ranges();

// The header's bytes that no field above interprets (the party block among
// them): every byte but the texts up to their NUL, the date, the party
// values, party_size, character_count and the slot byte of each member.
std::vector<ByteRange> header_other_ranges(std::span<const std::uint8_t, save_layout::save_header_size> header,
                                           int party_size);

// A whole saved game, read and decoded. The file was checked as the game
// selection checks it (read_party_list).
struct DecodedCharacter {
  RecordBytes stored{};
  EditBuffers buffers;
  // The record as the editor would write it back unchanged: where it differs
  // from `stored` (entries past the count, spare formula bits, bytes after a
  // name's NUL), the next write of this record replaces the file's bytes.
  RecordBytes rewritten{};
};

struct DecodedSave {
  std::vector<std::uint8_t> bytes;
  PartyList party;
  PartyValues party_values;
  std::vector<DecodedCharacter> characters;
};

// The saved game's `bytes` decoded. A record that holds what the same slot
// of `like` holds (and whose slot therefore decodes the same) is taken from
// `like` instead of decoded again: the History decodes ten backups of one
// game.
DecodedSave decode_save(std::vector<std::uint8_t> bytes, PartyList party, const Catalogue& catalogue,
                        const DecodedSave* like = nullptr);
// The saved game `file`, named `file_name`, read whole and decoded as
// decode_save does; refused when it cannot be read or is no sound saved game.
platform::Outcome<DecodedSave> read_decoded_save(platform::BinaryFile& file, std::string_view file_name,
                                                 const Catalogue& catalogue, const DecodedSave* like = nullptr);

// The header bytes of a decoded save.
std::span<const std::uint8_t, save_layout::save_header_size> header_bytes(const DecodedSave& save);

// Bytes after the last record, which no field covers.
std::span<const std::uint8_t> bytes_after_records(const DecodedSave& save);

// The save_date values, as the game list reads them.
std::array<std::int16_t, save_layout::save_date_values> save_date(const DecodedSave& save);

}  // namespace data
