/*
 * Checks the three-way merge used when another program changed a saved game while the user was
 * editing it. Each case starts from one base, applies the user's change and the other program's
 * change separately, and merges them. Fields changed on one side are combined; a field changed
 * differently on both sides is reported by name as a conflict. The merge also yields a batch of
 * writes, which is applied to byte vectors here to see exactly which bytes it touches. Character
 * records, the party values in the header and the conflict message are covered in turn.
 */
#include "data/field_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/character_codec.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

using data::EditBuffers;
using data::RecordBytes;
namespace record = data::record_layout;

// Score index 1 is the one a conflict reports as Str. Scores take one byte each, so its byte lies
// one past the first.
constexpr std::size_t kStr = record::scores + 1;

data::Catalogue small_catalogue() {
  auto reading = data::parse_catalogue(
      fixtures::catalogue_bytes({.items = {{"Rope", 1, 2, 30}, {"Lantern", 3, 4, 50}}, .saints = {"St. Hesk"}}),
      "GRIMHOLT.LST");
  return std::move(reading.value().catalogue);
}

const data::Catalogue catalogue = small_catalogue();

// The common starting point: age 31 and Str 11 (10 + index 1), so the 14, 15, 40, 41 and 77 in the
// cases are real changes. The 0x5A filler makes stray zeroing visible when whole records are
// compared.
RecordBytes base_record() {
  fixtures::CharacterFixture c;
  c.name = "Anna";
  c.nickname = "Nails";
  c.age = 31;
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = 10 + static_cast<int>(i);
  c.equipment = {{0, 1, 30, 5, 2}, {1, 3, 50, 1, 4}};
  c.raw.fill(0x5A);
  return fixtures::character_bytes(c);
}

// The edit as the form leaves it: read from slot 0, then changed.
EditBuffers edit_of(const RecordBytes& base, const std::function<void(EditBuffers&)>& change) {
  // No file is read here, so record_as_read and record_slot are set by hand to what a read of slot
  // 0 would leave. The change must come last, since decoding fills the edit fields.
  EditBuffers buffers;
  data::decode_character(base, catalogue, buffers);
  buffers.record_as_read = base;
  buffers.record_slot = 0;
  change(buffers);
  return buffers;
}

// Fills the field as the form holds it: text, spaces, then a NUL in the last place. The name must
// be shorter than edit_name, because the copy checks no bound and the last place goes to the NUL.
void set_name(EditBuffers& b, std::string_view name) {
  b.edit_name.fill(' ');
  std::copy(name.begin(), name.end(), b.edit_name.begin());
  b.edit_name.back() = '\0';
}

// Ours edits the decoded form fields, theirs the raw record bytes. A case that expects conflicts
// leaves ours_in_file empty; the test returns before calling it, as calling an empty std::function
// throws.
struct MergeCase {
  const char* name;
  std::function<void(EditBuffers&)> ours;
  std::function<void(RecordBytes&)> theirs;
  std::vector<std::string_view> conflicts;
  // What the merged record holds beyond the other program's record.
  std::function<void(RecordBytes&)> ours_in_file;
};

// Equipment merges as one field: changing the quantity in row 1 on one side and in entry 0 on the
// other is a conflict. Both sides setting Str to 14 is none, because the results agree. The first
// saint flag is stored as the top bit of its byte, hence 0x80.
const MergeCase kCases[] = {
    {"ours_str_theirs_age", [](EditBuffers& b) { b.edit_scores[1] = 14; }, [](RecordBytes& r) { r[record::age] = 77; },
     {}, [](RecordBytes& r) { r[kStr] = 14; }},
    {"both_str_differently", [](EditBuffers& b) { b.edit_scores[1] = 14; }, [](RecordBytes& r) { r[kStr] = 15; },
     {"Str"}, {}},
    {"both_str_alike", [](EditBuffers& b) { b.edit_scores[1] = 14; }, [](RecordBytes& r) { r[kStr] = 14; }, {},
     [](RecordBytes&) {}},
    {"ours_age_theirs_equipment", [](EditBuffers& b) { b.edit_age = 40; },
     [](RecordBytes& r) { r[record::equipment_entry(0) + record::item_quantity] = 9; }, {},
     [](RecordBytes& r) { r[record::age] = 40; }},
    {"both_equipment", [](EditBuffers& b) { b.equipment_rows[1].row_quantity = 7; },
     [](RecordBytes& r) { r[record::equipment_entry(0) + record::item_quantity] = 9; }, {"Equipment"}, {}},
    {"ours_saint_theirs_formula", [](EditBuffers& b) { b.saint_flags[0] = 1; },
     [](RecordBytes& r) { r[record::formula_bits] = 1; }, {},
     [](RecordBytes& r) { r[record::saint_bits] = 0x80; }},
    {"ours_name_theirs_unowned_byte", [](EditBuffers& b) { set_name(b, "Zed"); },
     [](RecordBytes& r) { r[data::record_other_ranges()[0].offset] ^= 0xFF; }, {},
     [](RecordBytes& r) {
       // The form pads with spaces but the record with zeros, so the whole field is cleared first;
       // otherwise the last letter of Anna would remain after Zed.
       std::fill_n(r.begin() + record::char_name, record::char_name_size, 0);
       std::copy_n("Zed", 3, r.begin() + record::char_name);
     }},
    {"nothing_of_ours", [](EditBuffers&) {}, [](RecordBytes& r) { r[record::age] = 77; }, {}, [](RecordBytes&) {}},
    {"two_conflicts",
     [](EditBuffers& b) {
       // Str is changed before the age, yet Age is expected first: the conflict order does not
       // follow the order of the edits.
       b.edit_scores[1] = 14;
       b.edit_age = 40;
     },
     [](RecordBytes& r) {
       r[kStr] = 15;
       r[record::age] = 41;
     },
     {"Age", "Str"}, {}},
};

class RecordMerging : public testing::TestWithParam<MergeCase> {};

// The merged record, and a batch that writes exactly the user's fields over
// the other program's record and nothing else.
TEST_P(RecordMerging, WritesOnlyTheUsersFields) {
  const MergeCase& c = GetParam();
  const RecordBytes base = base_record();
  RecordBytes theirs = base;
  c.theirs(theirs);
  const data::RecordMerge merge = data::merge_record(edit_of(base, c.ours), theirs, catalogue);
  EXPECT_EQ(merge.fields.conflicts, c.conflicts);
  if (!c.conflicts.empty()) return;

  // Starts from the other program's record, so its changes must survive: in the first case age 77
  // stays and Str becomes 14.
  RecordBytes expected = theirs;
  c.ours_in_file(expected);
  EXPECT_EQ(merge.merged, expected);
  // Batch offsets count from the start of the file, not of the record. A vector that ends where
  // slot 1 would begin holds just the header and slot 0.
  const std::uint64_t start = data::save_layout::record_offset(0);
  std::vector<std::uint8_t> file(data::save_layout::record_offset(1), 0);
  std::copy(theirs.begin(), theirs.end(), file.begin() + static_cast<std::ptrdiff_t>(start));
  merge.batch.apply_to(file);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin() + static_cast<std::ptrdiff_t>(start)));
  // Each byte the batch writes differs from the other program's, or lies in
  // a field the user changed.
  std::vector<std::uint8_t> marked(file.size(), 0xEE);
  merge.batch.apply_to(marked);
  std::size_t written = 0;
  for (std::size_t i = 0; i < marked.size(); ++i) written += marked[i] != 0xEE ? 1 : 0;
  std::size_t owned = 0;
  // The written list holds indexes into record_merge_fields, and a field may span several byte
  // ranges. If the list is empty, owned stays 0 and the batch must write nothing.
  for (const std::size_t index : merge.fields.written) {
    for (const data::ByteRange& range : data::record_merge_fields()[index].ranges()) owned += range.size;
  }
  EXPECT_LE(written, owned);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordMerging, testing::ValuesIn(kCases), test_support::NamedAfter<&MergeCase::name>{});

TEST(PartyMerging, TheUsersFameAndTheGamesFlorinsBothGoIn) {
  const data::PartyValues base{100, 1, 2, 50, 3, 4};
  data::PartyValues ours = base;
  ours.fame = 60;
  data::PartyValues theirs = base;
  theirs.florins = 200;
  const data::PartyMerge merge = data::merge_party(base, ours, theirs);
  EXPECT_TRUE(merge.fields.conflicts.empty());
  // Florins come first and fame fourth: 200 is taken from theirs, 60 from ours, and the rest from
  // the base.
  EXPECT_EQ(merge.merged, (data::PartyValues{200, 1, 2, 60, 3, 4}));
  std::vector<std::uint8_t> marked(data::save_layout::save_header_size, 0xEE);
  merge.batch.apply_to(marked);
  std::vector<std::uint8_t> expected(marked.size(), 0xEE);
  // Fame takes two bytes, low byte first, so 60 is stored as 60, 0. Florins are not written, as
  // the file already has the other program's 200.
  expected[data::save_layout::fame] = 60;
  expected[data::save_layout::fame + 1] = 0;
  EXPECT_EQ(marked, expected) << "only fame written";
}

TEST(PartyMerging, OneValueChangedByBothIsAConflict) {
  const data::PartyValues base{100, 1, 2, 50, 3, 4};
  data::PartyValues ours = base;
  ours.fame = 60;
  // Florins are changed on our side alone, so they must not join Fame in the conflict list.
  ours.florins = 300;
  data::PartyValues theirs = base;
  theirs.fame = 70;
  EXPECT_EQ(data::merge_party(base, ours, theirs).fields.conflicts, std::vector<std::string_view>{"Fame"});
}

// One name takes "was" and "it", several take "were" and "them". Only the last two names are
// joined by "and"; earlier ones are followed by commas.
TEST(ConflictText, NamesTheFields) {
  EXPECT_EQ(data::conflict_text({"Str"}), "Str was changed by another program too - load again to see it.");
  EXPECT_EQ(data::conflict_text({"Str", "Age"}), "Str and Age were changed by another program too - load again to see them.");
  EXPECT_EQ(data::conflict_text({"Name", "Str", "Age"}),
            "Name, Str and Age were changed by another program too - load again to see them.");
}

}  // namespace
