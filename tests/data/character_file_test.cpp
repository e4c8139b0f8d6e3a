/*
 * Checks that one character record can be read from a saved game into EditBuffers, edited, and
 * written back to the same slot. The path is read_character, then a change to the buffers, then
 * character_batch, whose batch write_into puts in the file. The buffers remember the slot of the
 * last whole read in record_slot, and character_batch refuses a slot that differs from it. The
 * refusal cases check that buffers and file stay as they were.
 */
#include "data/character_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/fixtures.h"

namespace {

const data::Catalogue catalogue =
    data::parse_catalogue(fixtures::catalogue_bytes({.items = {{"Rope", 1, 2, 30}}}), "GRIMHOLT.LST").value().catalogue;

fixtures::SavedGameFixture game_with(int characters) {
  fixtures::SavedGameFixture game{.game_name = "Pilgrims", .party_slots = {0}};
  for (int i = 0; i < characters; ++i) {
    fixtures::CharacterFixture character{
        .name = "Character " + std::to_string(i), .age = 20 + i, .equipment = {{0, 1, 2, 3, 4}}};
    // Each character gets its own nonzero filler, slot 60 for instance 61, so a record read from
    // the wrong slot or bytes wrongly cleared show up in the comparison.
    for (auto& byte : character.raw) byte = static_cast<std::uint8_t>(i + 1);
    game.characters.push_back(character);
  }
  for (auto& byte : game.raw_header) byte = 0x5A;
  return game;
}

class CharacterFile : public testing::Test {
 protected:
  platform::BinaryFile open(const fixtures::Bytes& bytes) {
    // Sets path_, so open must run before contents reads the file back.
    path_ = directory_.write("GHSAVE01.SAV", bytes);
    return platform::BinaryFile::open(path_, platform::FileMode::read_write).value();
  }
  fixtures::Bytes contents() const { return fixtures::read_file(path_); }

  fixtures::TempDir directory_;
  std::string path_;
};

TEST_F(CharacterFile, WritesOneRecordInPlaceAtItsSlot) {
  const fixtures::Bytes before = fixtures::saved_game_bytes(game_with(61));
  platform::BinaryFile file = open(before);
  data::EditBuffers buffers;
  // The file is already open under another name; the name passed here goes into refusal messages.
  ASSERT_TRUE(data::read_character(file, "GHSAVE1.SAV", 60, catalogue, buffers));
  EXPECT_STREQ(buffers.edit_name.data(), "Character 60            ");
  EXPECT_EQ(buffers.record_slot, 60);
  buffers.edit_age = 99;
  const auto batch = data::character_batch(60, buffers);
  ASSERT_TRUE(batch);
  EXPECT_TRUE(batch->write_into(file, path_));

  fixtures::Bytes expected = before;
  // Slot 60 starts at 393 + 33240 = 33633, which a signed 16-bit offset could not hold.
  const std::size_t record = 393 + 554 * 60;  // beyond offset 32767
  expected[record + 18] = 99;
  // The old bytes beyond the one equipment entry are cleared.
  std::fill(expected.begin() + static_cast<std::ptrdiff_t>(record + 176),
            expected.begin() + static_cast<std::ptrdiff_t>(record + 554), 0);
  EXPECT_EQ(contents(), expected);
}

TEST_F(CharacterFile, RecordBeyondTheEndIsNotDecodedAndBuffersStay) {
  fixtures::SavedGameFixture game = game_with(3);
  // The file ends at byte 1601: slots 0 and 1 are whole, and slot 2 has 100 of its 554 bytes.
  game.cut_to = 393 + 554 * 2 + 100;
  platform::BinaryFile file = open(fixtures::saved_game_bytes(game));
  data::EditBuffers buffers;
  ASSERT_TRUE(data::read_character(file, "GHSAVE1.SAV", 1, catalogue, buffers));
  const data::EditBuffers kept = buffers;

  // Slot 2 is partly there, while 3 and 300 start beyond the end; all three must leave slot 1 in
  // the buffers.
  for (const int slot : {2, 3, 300}) {
    EXPECT_FALSE(data::read_character(file, "GHSAVE1.SAV", slot, catalogue, buffers)) << slot;
    EXPECT_EQ(buffers.record_buffer, kept.record_buffer);
    EXPECT_EQ(std::memcmp(buffers.edit_name.data(), kept.edit_name.data(), kept.edit_name.size()), 0);
    EXPECT_EQ(buffers.edit_age, kept.edit_age);
    EXPECT_EQ(buffers.record_slot, 1);
  }
}

TEST_F(CharacterFile, RecordIsWrittenOnlyToTheSlotItWasReadWholeFrom) {
  fixtures::SavedGameFixture game = game_with(3);
  game.cut_to = 393 + 554 * 2 + 100;
  const fixtures::Bytes before = fixtures::saved_game_bytes(game);
  platform::BinaryFile file = open(before);
  data::EditBuffers buffers;
  // Fresh buffers must not pass for a read of slot 0, or an empty record could overwrite the first
  // character.
  const auto unread = data::character_batch(0, buffers);
  ASSERT_FALSE(unread);
  EXPECT_EQ(unread.refusal().message, "the record was not read first");

  ASSERT_TRUE(data::read_character(file, "GHSAVE1.SAV", 1, catalogue, buffers));
  EXPECT_FALSE(data::read_character(file, "GHSAVE1.SAV", 2, catalogue, buffers));
  buffers.edit_age = 1;
  EXPECT_FALSE(data::character_batch(2, buffers));  // the short slot
  EXPECT_FALSE(data::character_batch(0, buffers));  // another slot
  EXPECT_EQ(buffers.edit_age, 1);
  // Byte 18 holds the age, still 20 + 1 from game_with: a refused batch must not encode the edit.
  EXPECT_EQ(buffers.record_buffer[18], 21);  // not encoded either
  EXPECT_EQ(contents(), before);
}

TEST_F(CharacterFile, ARecordNotThereIsRefusedNamingTheFileAndSlot) {
  platform::BinaryFile file = open(fixtures::saved_game_bytes(game_with(3)));
  data::EditBuffers buffers;
  const platform::Done read = data::read_character(file, "GHSAVE01.SAV", 7, catalogue, buffers);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.refusal().message, "GHSAVE01.SAV holds no whole character record in slot 7.");
}

}  // namespace
