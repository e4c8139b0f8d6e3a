/*
 * Checks the way of a character from its 554-byte record into the edit buffers and back. Decoding
 * keeps the raw record beside the decoded fields, and encoding writes the fields over it, so bytes
 * that nobody interprets survive. Equipment is the delicate part: blank rows are dropped, the rest
 * move up, and codes without a catalogue item must come through unchanged. Offsets in the tests
 * count from the start of the record.
 */
#include "data/character_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

using data::EditBuffers;
using data::RecordBytes;

// The second item has no name, so Rope, Lantern and Salt get the codes 0, 1 and 2. The catalogue
// names just two saints and one formula, far fewer than the flags in a record, which lets the
// tests use flags without a name.
data::Catalogue small_catalogue() {
  auto reading = data::parse_catalogue(
      fixtures::catalogue_bytes(
          {.items = {{"Rope", 1, 2, 30}, {"", 0, 0, 0}, {"Lantern", 3, 4, 50}, {"Salt", 0, 1, 20}},
           .saints = {"St. Hesk", "St. Doria"},
           .formulae = {"Salve"}}),
      "GRIMHOLT.LST");
  return std::move(reading.value().catalogue);
}

const data::Catalogue catalogue = small_catalogue();

EditBuffers decoded(const RecordBytes& record) {
  EditBuffers buffers;
  data::decode_character(record, catalogue, buffers);
  return buffers;
}

// Takes a copy, because encoding also changes the buffers: it pads names and updates the equipment
// count. A test that checks those changes calls encode_character itself.
RecordBytes encoded(EditBuffers buffers) {
  data::encode_character(buffers);
  return buffers.record_buffer;
}

template <std::size_t Size>
void set_text(std::array<char, Size>& field, const std::string& text) {
  // Clearing first and copying at most Size - 1 characters leaves a NUL at the end, even when the
  // text is too long.
  field.fill('\0');
  std::memcpy(field.data(), text.data(), std::min(text.size(), Size - 1));
}

std::string bytes_at(const RecordBytes& record, std::size_t offset, std::size_t size) {
  // Built from a range and not from a C string, so NUL bytes in the record are kept and compared.
  return std::string(record.begin() + static_cast<std::ptrdiff_t>(offset),
                     record.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

TEST(DecodeCharacter, FillsEveryBufferFromTheRecord) {
  fixtures::CharacterFixture character{.name = "Wendel",
                                       .nickname = "Owl",
                                       .age = 33,
                                       .saints = {0, 9, 135},
                                       .formulae = {0, 4, 65},
                                       .equipment = {{2, 3, 40, 5, 4}, {0, 1, 99, 255, 2}}};
  // Gives the 33 scores the values 200 to 232, so a wrong offset shows. Maximum starts at score 7
  // with 207, and skill 18 is score 32 with 232. Values above 127 would also turn negative if read
  // as signed bytes.
  for (int k = 0; k < 33; ++k) character.scores[static_cast<std::size_t>(k)] = 200 + k;
  EditBuffers buffers;
  // Set beforehand so that the test sees decoding reset them to 0.
  buffers.open_equipment = buffers.open_saints = buffers.open_formulae = 1;
  data::decode_character(fixtures::character_bytes(character), catalogue, buffers);

  EXPECT_STREQ(buffers.edit_name.data(), "Wendel                  ");
  EXPECT_STREQ(buffers.edit_nickname.data(), "Owl      ");
  EXPECT_EQ(buffers.edit_age, 33);
  EXPECT_EQ(buffers.edit_current()[0], 200);
  EXPECT_EQ(buffers.edit_maximum()[0], 207);
  EXPECT_EQ(buffers.edit_skills()[18], 232);
  // The count proves that no other flag is set; the next check covers the last saint.
  EXPECT_EQ(std::count(buffers.saint_flags.begin(), buffers.saint_flags.end(), 1), 3);
  EXPECT_EQ(buffers.saint_flags[135], 1);
  EXPECT_EQ(std::count(buffers.formula_flags.begin(), buffers.formula_flags.end(), 1), 3);
  EXPECT_EQ(buffers.formula_flags[65], 1);
  EXPECT_EQ(buffers.open_equipment + buffers.open_saints + buffers.open_formulae, 0);
  EXPECT_EQ(buffers.edit_equipment_count, 2);
  const data::EquipmentRow& salt = buffers.equipment_rows[0];
  EXPECT_STREQ(salt.row_name.data(), "Salt               ");
  // These are the character's own values and not the catalogue's, which has 0, 1 and 20 for Salt.
  EXPECT_EQ((std::array<int, 5>{salt.row_code, salt.row_extra, salt.row_quality, salt.row_quantity, salt.row_wt}),
            (std::array<int, 5>{2, 3, 40, 5, 4}));
  EXPECT_STREQ(buffers.equipment_rows[1].row_name.data(), "Rope               ");
  EXPECT_EQ(buffers.equipment_rows[1].row_quantity, 255);
  // Rows beyond the count hold 19 blanks, not an empty string.
  EXPECT_STREQ(buffers.equipment_rows[2].row_name.data(), std::string(19, ' ').c_str());
}

TEST(DecodeCharacter, SaintNineIsBitSixOfByte129AndFormulaFourBitOneOfByte149) {
  RecordBytes record{};
  // Saints take eight to a byte from the highest bit down: 9 / 8 = 1 leads to byte 128 + 1, and
  // remainder 1 to the second bit from the top, 64.
  record[129] = 64;
  // Formulae take three to a byte: 4 / 3 = 1 leads to byte 148 + 1, and remainder 1 to the middle
  // one of the three bits, 2.
  record[149] = 2;
  const EditBuffers buffers = decoded(record);
  for (int s = 0; s < 136; ++s) EXPECT_EQ(buffers.saint_flags[static_cast<std::size_t>(s)], s == 9) << s;
  for (int f = 0; f < 66; ++f) EXPECT_EQ(buffers.formula_flags[static_cast<std::size_t>(f)], f == 4) << f;
}

TEST(DecodeCharacter, NameOfTwentyFiveCharactersIsCutToTwentyFour) {
  // The name has 25 bytes in the record and the nickname 10, but the buffers show 24 and 9
  // characters, keeping room for the closing NUL.
  const RecordBytes record = fixtures::character_bytes({.name = "ABCDEFGHIJKLMNOPQRSTUVWXY", .nickname = "0123456789"});
  const EditBuffers buffers = decoded(record);
  EXPECT_STREQ(buffers.edit_name.data(), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_STREQ(buffers.edit_nickname.data(), "012345678");
}

TEST(DecodeCharacter, EquipmentCountAboveSixtyFourReadsAllSixtyFour) {
  // The record has room for 64 entries, 384 bytes from 170 up to its end, so a count of 200 taken
  // at its word would read past it.
  fixtures::CharacterFixture character{.equipment_count = 200};
  for (int i = 0; i < 64; ++i) character.equipment.push_back({0, 0, i + 1, 1, 0});
  const EditBuffers buffers = decoded(fixtures::character_bytes(character));
  EXPECT_EQ(buffers.edit_equipment_count, 64);
  EXPECT_EQ(buffers.equipment_rows[63].row_quality, 64);
  // The reduced count is what gets written back, not the 200.
  EXPECT_EQ(encoded(buffers)[126], 64);
}

TEST(EncodeCharacter, SaintNineAndFormulaFourSetOnlyTheirBits) {
  EditBuffers buffers = decoded(RecordBytes{});
  buffers.saint_flags[9] = 1;
  buffers.formula_flags[4] = 5;  // any nonzero value means known
  const RecordBytes record = encoded(buffers);
  // 136 saints fill 17 bytes at eight each, and 66 formulae fill 22 bytes at three each.
  EXPECT_EQ(bytes_at(record, 128, 17), std::string(1, '\0') + "\x40" + std::string(15, '\0'));
  EXPECT_EQ(bytes_at(record, 148, 22), std::string(1, '\0') + "\x02" + std::string(20, '\0'));
}

TEST(EncodeCharacter, UnusedFormulaBitsAreWrittenAsZero) {
  RecordBytes record{};
  std::fill_n(record.begin() + 148, 22, 0xFF);
  // Just the low three bits of a formula byte carry flags, so 0xFF comes back as 0x07.
  EXPECT_EQ(bytes_at(encoded(decoded(record)), 148, 22), std::string(22, '\x07'));
}

struct NameCase {
  const char* name;
  const char* typed;
  std::string expected_bytes;  // 25 bytes at offset 37
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }
};

class NameEncoding : public testing::TestWithParam<NameCase> {};

TEST_P(NameEncoding, TrailingBlanksBecomeNul) {
  // The old name fills all 25 bytes, so any part of it left behind a shorter new name would show.
  EditBuffers buffers = decoded(fixtures::character_bytes({.name = "Some Old Name With Length"}));
  set_text(buffers.edit_name, GetParam().typed);
  EXPECT_EQ(bytes_at(encoded(buffers), 37, 25), GetParam().expected_bytes);
}

// Blanks are removed from the end alone, and a tab is not a blank here: "Tab" with a tab and a
// blank loses just the blank. At full width the 25th byte must still become NUL.
INSTANTIATE_TEST_SUITE_P(Cases, NameEncoding,
                         testing::Values(NameCase{"full_width", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                                  "ABCDEFGHIJKLMNOPQRSTUVWX" + std::string(1, '\0')},
                                         NameCase{"padded", "Oda                     ", "Oda" + std::string(22, '\0')},
                                         NameCase{"short", "Hedwig", "Hedwig" + std::string(19, '\0')},
                                         NameCase{"all_blank", "                        ", std::string(25, '\0')},
                                         NameCase{"inner_blanks_kept", "Two  Words  ",
                                                  "Two  Words" + std::string(15, '\0')},
                                         NameCase{"tab_kept", "Tab\t ", "Tab\t" + std::string(21, '\0')}),
                         test_support::NamedAfter<&NameCase::name>{});

TEST(EncodeCharacter, NicknameGetsTheSameTreatment) {
  EditBuffers buffers = decoded(RecordBytes{});
  set_text(buffers.edit_nickname, "Owl      ");
  EXPECT_EQ(bytes_at(encoded(buffers), 62, 10), "Owl" + std::string(7, '\0'));
}

TEST(EncodeCharacter, NumbersGiveTheirLowEightBits) {
  EditBuffers buffers = decoded(RecordBytes{});
  // 300 - 256 = 44, 263 - 256 = 7, and -1 becomes 255. The scores start at byte 93, so score 32
  // lies at 125.
  buffers.edit_age = 300;
  buffers.edit_scores[0] = 256 + 7;
  buffers.edit_scores[32] = -1;
  const RecordBytes record = encoded(buffers);
  EXPECT_EQ(record[18], 44);
  EXPECT_EQ(record[93], 7);
  EXPECT_EQ(record[125], 255);
}

TEST(EncodeCharacter, NoEquipmentGivesSixtyFourEmptyRowsAndZeroBytes) {
  RecordBytes record{};
  // With a count of 0 these bytes must neither appear in the grid nor survive the next writing.
  std::fill(record.begin() + 170, record.end(), 0xAB);  // old entries beyond the count
  const EditBuffers buffers = decoded(record);
  for (const data::EquipmentRow& row : buffers.equipment_rows) {
    EXPECT_STREQ(row.row_name.data(), std::string(19, ' ').c_str());
    EXPECT_EQ(row.row_code + row.row_quality + row.row_quantity + row.row_wt + row.row_extra, 0);
  }
  const RecordBytes written = encoded(buffers);
  EXPECT_EQ(written[126], 0);
  EXPECT_EQ(bytes_at(written, 170, 384), std::string(384, '\0'));
}

TEST(EncodeCharacter, BlankRowThreeOfFivePacksToFourEntries) {
  fixtures::CharacterFixture character;
  // Even entries are Rope and odd ones Salt, with values that rise by entry, so the order after
  // packing can be read from the bytes.
  for (int i = 0; i < 5; ++i) character.equipment.push_back({i % 2 == 0 ? 0 : 2, i, 10 + i, 20 + i, 30 + i});
  EditBuffers buffers = decoded(fixtures::character_bytes(character));
  // Tabs and line breaks count as blank for an equipment row, unlike in a character's name.
  set_text(buffers.equipment_rows[2].row_name, " \t\n");
  data::encode_character(buffers);
  const RecordBytes& record = buffers.record_buffer;

  EXPECT_EQ(record[126], 4);
  EXPECT_EQ(buffers.edit_equipment_count, 4);
  // An entry has six bytes: the code with its low byte first, then extra, quality, quantity and
  // weight. Entries 0, 1, 3 and 4 remain. The lengths are given because the literals contain NUL
  // bytes.
  const std::string expected_entries =
      std::string("\x00\x00\x00\x0A\x14\x1E", 6) + std::string("\x02\x00\x01\x0B\x15\x1F", 6) +
      std::string("\x02\x00\x03\x0D\x17\x21", 6) + std::string("\x00\x00\x04\x0E\x18\x22", 6);
  EXPECT_EQ(bytes_at(record, 170, 24), expected_entries);
  // Four entries take 24 bytes, so the other 60 slots start at 170 + 24 and must be cleared,
  // including the one the move freed.
  EXPECT_EQ(bytes_at(record, 194, 360), std::string(360, '\0'));
  // The grid keeps its gap until the record is read again.
  EXPECT_STREQ(buffers.equipment_rows[2].row_name.data(), " \t\n                ");
  EXPECT_EQ(buffers.equipment_rows[3].row_quality, 13);
}

TEST(PackEquipment, PadsNamesAndKeepsRowOrder) {
  // Starts with empty names, which count as blank rows just as names full of blanks do.
  std::array<data::EquipmentRow, 64> rows{};
  set_text(rows[5].row_name, "Rope");
  rows[5].row_code = 0;
  set_text(rows[1].row_name, "Salt");
  rows[1].row_code = 2;
  const data::PackedEquipment packed = data::pack_equipment(rows);
  EXPECT_EQ(packed.count, 2);
  EXPECT_EQ(packed.entries[0].code, 2);
  EXPECT_EQ(packed.entries[1].code, 0);
  // Packing works on the rows it is given: it pads their names in place, even those of rows that
  // it leaves out.
  EXPECT_STREQ(rows[5].row_name.data(), "Rope               ");
  EXPECT_STREQ(rows[0].row_name.data(), std::string(19, ' ').c_str());
}

TEST(UnknownItem, KeepsItsRowAndItsSixBytes) {
  // The low byte comes first: 0xD2 + 4 * 256 = 210 + 1024 = 1234.
  const std::string entry("\xD2\x04\x09\x2A\x03\x07", 6);  // code 1234
  fixtures::CharacterFixture character{.equipment = {{2, 1, 1, 1, 1}, {1234, 9, 42, 3, 7}, {3, 8, 8, 8, 8}}};
  EditBuffers buffers = decoded(fixtures::character_bytes(character));

  const data::EquipmentRow& unknown = buffers.equipment_rows[1];
  EXPECT_STREQ(unknown.row_name.data(), "Unknown #1234      ");
  EXPECT_TRUE(data::is_unknown_item(unknown, catalogue));
  EXPECT_FALSE(data::is_unknown_item(buffers.equipment_rows[0], catalogue));
  // Entries without a name get no row, so the three named ones are codes 0 to 2.
  EXPECT_STREQ(buffers.equipment_rows[2].row_name.data(), "Unknown #3         ");
  EXPECT_TRUE(data::is_unknown_item(buffers.equipment_rows[2], catalogue));

  const RecordBytes record = encoded(buffers);
  EXPECT_EQ(record[126], 3);
  // The unknown item is the second entry, at 170 + 6.
  EXPECT_EQ(bytes_at(record, 176, 6), entry);
}

// The character sheet prints the first 16 characters of an item name: the
// whole code must be among them, or the sheet names another one.
TEST(UnknownItem, LargestCodeFitsTheNameAsTheSheetPrintsIt) {
  // 65535 is the largest code that two bytes hold. Its name takes 14 characters, within the 16
  // printed.
  const EditBuffers buffers = decoded(fixtures::character_bytes({.equipment = {{65535, 1, 2, 3, 4}}}));
  const std::string name = buffers.equipment_rows[0].row_name.data();
  EXPECT_LE(name.find_last_not_of(' ') + 1, 16u) << name;
  EXPECT_STREQ(name.c_str(), "Unknown #65535     ");
  EXPECT_EQ(bytes_at(encoded(buffers), 170, 6), std::string("\xFF\xFF\x01\x02\x03\x04", 6));
}

TEST(UnknownItem, RowRenamedToACatalogueItemIsNoLongerUnknown) {
  EditBuffers buffers = decoded(fixtures::character_bytes({.equipment = {{1234, 1, 2, 3, 4}}}));
  data::EquipmentRow& row = buffers.equipment_rows[0];
  set_text(row.row_name, "Rope               ");
  row.row_code = 0;
  // The answer depends on the row as it stands now, not on what it was when decoded.
  EXPECT_FALSE(data::is_unknown_item(row, catalogue));
}

TEST(DecodeCharacter, FlagsBeyondTheCatalogueSurviveWhateverWasDecodedBefore) {
  RecordBytes all_known{};
  std::fill_n(all_known.begin() + 128, 17, 0xFF);
  std::fill_n(all_known.begin() + 148, 22, 0x07);
  RecordBytes some_known{};
  some_known[144] = 0x01;  // saint 135
  some_known[169] = 0x04;  // formula 65

  EditBuffers buffers;
  data::decode_character(all_known, catalogue, buffers);
  // Decodes into the same buffers again, so flags left over from the first record would appear in
  // the second one's bytes.
  data::decode_character(some_known, catalogue, buffers);
  const RecordBytes record = encoded(buffers);
  EXPECT_EQ(bytes_at(record, 128, 17), bytes_at(some_known, 128, 17));
  EXPECT_EQ(bytes_at(record, 148, 22), bytes_at(some_known, 148, 22));
}

// Covers the age, the names, the scores with the equipment count at 126, the saints, and
// everything from the formulae to the end. Bytes outside these ranges, such as 127 or 145 to 147,
// must pass through untouched.
bool is_interpreted(std::size_t offset) {
  return offset == 18 || (offset >= 37 && offset < 72) || (offset >= 93 && offset < 127) ||
         (offset >= 128 && offset < 145) || offset >= 148;
}

TEST(CharacterRoundTrip, EveryByteOutsideTheDecodedFieldsComesBack) {
  // A fixed seed makes a failure repeatable.
  std::mt19937 random(1412);
  std::uniform_int_distribution<int> byte(0, 255);
  // Shared by all rounds on purpose, so that data left from one record can spoil the next and be
  // caught.
  EditBuffers buffers;
  for (int round = 0; round < 500; ++round) {
    RecordBytes record{};
    for (auto& b : record) b = static_cast<std::uint8_t>(byte(random));
    data::decode_character(record, catalogue, buffers);
    const RecordBytes written = encoded(buffers);
    for (std::size_t offset = 0; offset < record.size(); ++offset) {
      if (!is_interpreted(offset)) {
        ASSERT_EQ(written[offset], record[offset]) << "offset " << offset;
      }
    }
    // The decoded fields come back too, as far as they are sound.
    ASSERT_EQ(bytes_at(written, 93, 33), bytes_at(record, 93, 33));
    // The names are not compared, since random bytes may end in blanks, which encoding turns into
    // NUL.
    ASSERT_EQ(written[18], record[18]);
    ASSERT_EQ(bytes_at(written, 128, 17), bytes_at(record, 128, 17));
    // The upper five bits of a formula byte are dropped in writing, so they are masked out of the
    // expected value.
    for (std::size_t j = 0; j < 22; ++j) ASSERT_EQ(written[148 + j], record[148 + j] & 7);
    // Equipment names are never blank (unknown codes get a marker), so every
    // counted entry is written back as it was.
    const std::size_t count = std::min<std::size_t>(record[126], 64);
    // A random count is often above 64 and then comes back as 64.
    ASSERT_EQ(written[126], count);
    ASSERT_EQ(bytes_at(written, 170, 6 * count), bytes_at(record, 170, 6 * count));
  }
}

}  // namespace
