// The character record's decode and encode. The input is a record and then
// a script of edits. Decoding and encoding the record unchanged gives back
// every byte outside the interpreted fields and every value inside them in
// the record's own form; after the edits, the equipment is packed (the rows
// that have a name, in row order, zeros after them) and nothing else moved.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "data/catalogue.h"
#include "data/character_codec.h"
#include "data/edit_buffers.h"
#include "fixtures/fixtures.h"
#include "property.h"

using fuzz::require;
namespace record = data::record_layout;
using data::RecordBytes;

namespace {

// Named items, entries without a name and a name of blanks, so that codes
// both with and without a catalogue name occur.
const data::Catalogue& test_catalogue() {
  // Built on the first run and shared by all later ones. It is const, so no input can change what
  // the next one sees.
  static const data::Catalogue catalogue = [] {
    fixtures::CatalogueFixture fixture;
    fixture.items = {{"Sword"}, {""}, {"Rope"}, {"   "}, {"Lantern of the Deep Hall"}};
    fixture.saints = {"Saint Ulm"};
    fixture.formulae = {"Fire"};
    return data::parse_catalogue(fixtures::catalogue_bytes(fixture), "GRIMHOLT.LST").value().catalogue;
  }();
  return catalogue;
}

// The bytes that decode_character interprets.
constexpr std::array<bool, data::save_layout::record_size> interpreted_bytes() {
  // The mask starts all false and each mark sets one field's range. Since it is evaluated at
  // compile time below, a field that reached beyond the record would stop the build instead of
  // writing past the array. A field newly interpreted by the codec needs a mark here, or the check
  // for kept bytes fails as soon as that field changes.
  std::array<bool, data::save_layout::record_size> mask{};
  const auto mark = [&mask](std::size_t offset, std::size_t size) {
    for (std::size_t i = offset; i < offset + size; ++i) mask[i] = true;
  };
  mark(record::age, 1);
  mark(record::char_name, record::char_name_size);
  mark(record::nickname, record::nickname_size);
  mark(record::scores, data::score_count);
  mark(record::equipment_count, 1);
  mark(record::saint_bits, record::saint_bits_size);
  mark(record::formula_bits, record::formula_bits_size);
  mark(record::equipment, record::equipment_entry_size * record::equipment_entries);
  return mask;
}
constexpr auto interpreted = interpreted_bytes();

void require_uninterpreted_kept(const RecordBytes& before, const RecordBytes& after) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!interpreted[i]) require(before[i] == after[i], "a byte outside the interpreted fields is kept");
  }
}

// A text field as encode writes it: up to its NUL within `width`, trailing
// blanks dropped, NUL bytes after.
void require_text_field(const RecordBytes& before, const RecordBytes& after, std::size_t offset, std::size_t size) {
  // The last byte of the field is left for the NUL, so a text fills at most size - 1 bytes. In a
  // field of 6 bytes holding "Al ", a NUL and two stray bytes, the first loop stops at 3, the
  // second drops the blank to give 2, and the record must then hold "Al" and four zeros.
  const std::size_t width = size - 1;
  std::size_t length = 0;
  while (length < width && before[offset + length] != 0) ++length;
  while (length > 0 && before[offset + length - 1] == ' ') --length;
  for (std::size_t i = 0; i < size; ++i) {
    require(after[offset + i] == (i < length ? before[offset + i] : 0), "a text comes back without its padding");
  }
}

void require_unchanged_round_trip(const RecordBytes& before, const RecordBytes& after) {
  require_uninterpreted_kept(before, after);
  require_text_field(before, after, record::char_name, record::char_name_size);
  require_text_field(before, after, record::nickname, record::nickname_size);
  require(after[record::age] == before[record::age], "the age is kept");
  for (int i = 0; i < data::score_count; ++i)
    require(after[record::scores + i] == before[record::scores + i], "scores are kept");
  for (std::size_t i = 0; i < record::saint_bits_size; ++i) {
    require(after[record::saint_bits + i] == before[record::saint_bits + i], "saint bits are kept");
  }
  for (std::size_t i = 0; i < record::formula_bits_size; ++i) {
    // Only the low three bits of each formula byte are interpreted; the other five come back as
    // zero, so 0xFF becomes 0x07.
    require(after[record::formula_bits + i] == (before[record::formula_bits + i] & 0x07), "formula bits are kept");
  }
  // The count byte can claim more entries than the record has room for. It is cut to the room, and
  // whatever the record held in entries past the count must come back as zeros.
  const std::size_t count = std::min<std::size_t>(before[record::equipment_count], record::equipment_entries);
  require(after[record::equipment_count] == count, "the equipment count is kept up to the room");
  for (std::size_t i = 0; i < record::equipment_entries * record::equipment_entry_size; ++i) {
    const std::size_t at = record::equipment + i;
    require(after[at] == (i < count * record::equipment_entry_size ? before[at] : 0), "equipment entries are kept");
  }
}

// Turns the rest of the input into edits. Reading past the end gives zeros instead of failing, so
// an edit cut short still completes, and any input is a valid script.
class EditScript {
 public:
  explicit EditScript(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return position_ >= bytes_.size(); }
  std::uint8_t byte() { return done() ? 0 : bytes_[position_++]; }
  std::int16_t word() { return static_cast<std::int16_t>(byte() | (byte() << 8)); }
  // The first byte gives the length, cut to the field's size: 200 for a field of 20 means 20. No
  // NUL is added, so the field may end up without one, and characters beyond the length keep their
  // old values. The codec has to cope with both.
  template <std::size_t Size>
  void text(std::array<char, Size>& field) {
    const std::size_t length = std::min<std::size_t>(byte(), Size);
    for (std::size_t i = 0; i < length; ++i) field[i] = static_cast<char>(byte());
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Each turn takes at least the edit byte, so the loop ends with the script.
void apply_edits(EditScript& script, data::EditBuffers& buffers) {
  while (!script.done()) {
    const std::uint8_t edit = script.byte();
    // The row byte is taken for every edit, even one that touches no row, which keeps the layout
    // of the script the same for all kinds.
    data::EquipmentRow& row = buffers.equipment_rows[script.byte() % data::equipment_row_count];
    switch (edit % 7) {
      case 0: script.text(row.row_name); break;
      // A name of blanks is how a row is emptied: the row keeps its numbers, but has_a_name
      // refuses it and encoding must leave it out.
      case 1:
        row.row_name.fill(' ');
        row.row_name.back() = '\0';
        break;
      case 2:
        row.row_code = script.word();
        row.row_extra = script.word();
        row.row_quality = script.word();
        row.row_quantity = script.word();
        row.row_wt = script.word();
        break;
      case 3: buffers.edit_scores[script.byte() % data::score_count] = script.word(); break;
      case 4: script.text(buffers.edit_name); break;
      case 5: script.text(buffers.edit_nickname); break;
      // Only a remainder of 6 gets here. The byte picks a saint if it is below saint_room and
      // otherwise a formula by remainder. The flag is flipped, not set, so the same edit twice
      // restores it.
      default: {
        const std::uint8_t which = script.byte();
        if (which < data::saint_room)
          buffers.saint_flags[which] ^= 1;
        else
          buffers.formula_flags[which % data::formula_room] ^= 1;
      }
    }
  }
}

// States independently of the codec which rows count as named. The search stops at the first NUL
// or at the full width, so a field without a NUL is not overrun, and text after a NUL does not
// make a name.
bool has_a_name(const data::EquipmentRow& row) {
  for (std::size_t i = 0; i < data::item_name_width && row.row_name[i] != '\0'; ++i) {
    if (row.row_name[i] != ' ' && row.row_name[i] != '\t' && row.row_name[i] != '\n') return true;
  }
  return false;
}

// What one byte of the record keeps of a 16-bit value: 300 becomes 44 and -1 becomes 255.
std::uint8_t low(std::int16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Returning -1 tells libFuzzer to keep the input out of the corpus; an input shorter than one
  // record tests nothing here.
  if (size < data::save_layout::record_size) return -1;
  const data::Catalogue& catalogue = test_catalogue();
  RecordBytes original{};
  std::copy_n(data, original.size(), original.begin());

  data::EditBuffers buffers;
  data::decode_character(original, catalogue, buffers);
  data::encode_character(buffers);
  // A copy, because the same buffers are edited and encoded again below, which overwrites
  // record_buffer.
  const RecordBytes unchanged = buffers.record_buffer;
  require_unchanged_round_trip(original, unchanged);

  // The comparison is with the first written record and not with the original: the first encoding
  // may change padding, spare formula bits and unused entries, and from then on nothing may
  // change.
  data::EditBuffers again;
  data::decode_character(unchanged, catalogue, again);
  data::encode_character(again);
  require(again.record_buffer == unchanged, "a record once written comes back byte for byte");

  EditScript script(std::span(data, size).subspan(data::save_layout::record_size));
  apply_edits(script, buffers);
  // Copied before encoding, so that the expected packing is worked out from the rows as edited,
  // whatever encoding does to the buffers.
  const auto rows = buffers.equipment_rows;
  data::encode_character(buffers);
  const RecordBytes& edited = buffers.record_buffer;
  // Still compared with the original record: no edit may reach a byte that decoding does not
  // interpret.
  require_uninterpreted_kept(original, edited);

  // Counts the named rows passed so far and so gives the entry where the next one must be. Names
  // in rows 0 and 3 only must fill entries 0 and 1 and give a count of 2.
  std::size_t packed = 0;
  for (const data::EquipmentRow& row : rows) {
    if (!has_a_name(row)) continue;
    const std::uint8_t* entry = &edited[record::equipment_entry(packed++)];
    // Unsigned, so that the shift yields the plain high byte. A code of -2 is 0xFFFE and gives
    // 0xFE and 0xFF; shifted as a signed value it would give -1, which equals no byte.
    const auto code = static_cast<std::uint16_t>(row.row_code);
    require(entry[record::item_code_low] == (code & 0xFF) && entry[record::item_code_high] == (code >> 8) &&
                entry[record::item_extra] == low(row.row_extra) &&
                entry[record::item_quality] == low(row.row_quality) &&
                entry[record::item_quantity] == low(row.row_quantity) && entry[record::item_wt] == low(row.row_wt),
            "named rows are written in row order");
  }
  require(edited[record::equipment_count] == packed, "the count is the number of named rows");
  require(buffers.edit_equipment_count == static_cast<int>(packed), "the edit count follows the packing");
  // Runs to the end of the record, not of the table, and so counts on the equipment being the last
  // field.
  for (std::size_t at = record::equipment_entry(packed); at < data::save_layout::record_size; ++at) {
    require(edited[at] == 0, "entries after the packed ones are zero");
  }
  for (int i = 0; i < data::score_count; ++i) {
    require(edited[record::scores + i] == low(buffers.edit_scores[static_cast<std::size_t>(i)]),
            "scores keep their low byte");
  }

  // Decoding the edited record into fresh buffers shows that the result depends on the record
  // alone and not on anything left in the edited buffers.
  data::EditBuffers reread;
  data::decode_character(edited, catalogue, reread);
  require(reread.edit_equipment_count == static_cast<int>(packed), "the packed count reads back");
  data::encode_character(reread);
  require(reread.record_buffer == edited, "an edited record, once written, comes back byte for byte");
  return 0;
}
