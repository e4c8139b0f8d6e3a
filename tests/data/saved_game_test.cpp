/*
 * Checks the reading and writing of a saved game's parts at fixed offsets: the party values, the
 * party block and the character records. The files are mostly filled with counting bytes, so a
 * byte read from the wrong offset or changed beside its target shows up. Changes are first
 * gathered in a batch and reach the file when the batch is written into it.
 */
#include "data/saved_game.h"

#include <gtest/gtest.h>

#include <numeric>

#include "fixtures/fixtures.h"

namespace {

// The byte at offset n holds n + 1, wrapping after 255: offset 254 holds 255 and offset 255 holds
// 0.
fixtures::Bytes numbered_bytes(std::size_t size) {
  fixtures::Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  return bytes;
}

class SavedGameFile : public testing::Test {
 protected:
  platform::BinaryFile open(const fixtures::Bytes& bytes) {
    path_ = directory_.write("GHSAVE01.SAV", bytes);
    auto opening = platform::BinaryFile::open(path_, platform::FileMode::read_write);
    // A fatal googletest assertion can stand only in a function returning void, so a failed
    // opening is thrown instead.
    if (!opening) throw std::runtime_error(opening.refusal().message);
    return std::move(opening).value();
  }
  // Needs open() to have run first, as that is what sets the path.
  fixtures::Bytes contents() const { return fixtures::read_file(path_); }

  fixtures::TempDir directory_;
  std::string path_;
};

// An offset is 393 + 554 * slot. Slot 58 gives 32525, which still fits a signed 16-bit number;
// slot 59 gives 33079, which is past its limit of 32767.
TEST(RecordOffset, DoesNotOverflowPastSlot59) {
  EXPECT_EQ(data::save_layout::record_offset(0), 393u);
  EXPECT_EQ(data::save_layout::record_offset(58), 32525u);
  EXPECT_EQ(data::save_layout::record_offset(59), 33079u);
  EXPECT_EQ(data::save_layout::record_offset(255), 141663u);
}

TEST_F(SavedGameFile, PartyValuesAreReadFromTheirOffsets) {
  // Six different values, one of them negative, so that two fields swapped or a sign lost would
  // fail the comparison.
  const data::PartyValues values{-2, 19, 11, 4321, 300, 77};
  platform::BinaryFile file = open(fixtures::saved_game_bytes({.party_values = values, .characters = {{}}}));
  const auto read = data::read_party_values(file, "GHSAVE1.SAV");
  ASSERT_TRUE(read) << read.refusal().message;
  EXPECT_EQ(read.value(), values);
}

TEST_F(SavedGameFile, WritingPartyValuesChangesOnlyTheirTwelveBytes) {
  const fixtures::Bytes before = numbered_bytes(393 + 554);
  platform::BinaryFile file = open(before);
  const auto batch = data::party_values_batch(file, {0x0102, -1, 0, 0x7FFF, 0x0A0B, 5});
  ASSERT_TRUE(batch);
  ASSERT_TRUE(batch->write_into(file, path_));
  fixtures::Bytes expected = before;
  // Offset, low byte, high byte: each value is stored with its low byte first, so 0x0102 becomes
  // 2, 1 and -1 becomes 0xFF, 0xFF.
  for (const auto& [offset, low, high] : std::initializer_list<std::array<int, 3>>{
           {112, 2, 1}, {114, 0xFF, 0xFF}, {116, 0, 0}, {122, 0xFF, 0x7F}, {140, 0x0B, 0x0A}, {146, 5, 0}}) {
    expected[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(low);
    expected[static_cast<std::size_t>(offset + 1)] = static_cast<std::uint8_t>(high);
  }
  EXPECT_EQ(contents(), expected);
}

TEST_F(SavedGameFile, ShortFileGivesNoPartyValuesAndTakesNone) {
  // The last value takes bytes 146 and 147, so a file of 147 bytes is one short. Planning the
  // batch already fails, before there is anything to write.
  const fixtures::Bytes before = numbered_bytes(147);
  platform::BinaryFile file = open(before);
  const auto read = data::read_party_values(file, "GHSAVE1.SAV");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.refusal().message, "The party's values could not be read from GHSAVE1.SAV.");
  const auto batch = data::party_values_batch(file, {});
  ASSERT_FALSE(batch);
  EXPECT_EQ(batch.refusal().message, "beyond the end of the file");
  EXPECT_EQ(contents(), before);
}

TEST_F(SavedGameFile, PartyBlockIsCopiedWhole) {
  platform::BinaryFile file = open(numbered_bytes(393));
  const auto block = data::read_party_block(file, "GHSAVE1.SAV");
  ASSERT_TRUE(block);
  EXPECT_EQ((*block)[0], 254);  // byte 253 of 1, 2, 3, ...
  EXPECT_EQ((*block)[115], static_cast<std::uint8_t>(369));
  data::PartyBlock zeros{};
  platform::WriteBatch batch;
  data::add_party_block(batch, zeros);
  ASSERT_TRUE(batch.write_into(file, path_));
  const fixtures::Bytes after = contents();
  // The block covers offsets 253 to 368, 116 bytes; its neighbours at 252 and 369 must keep their
  // numbers.
  EXPECT_EQ(after[252], 253);
  EXPECT_EQ(std::count(after.begin() + 253, after.begin() + 369, 0), 116);
  EXPECT_EQ(after[369], static_cast<std::uint8_t>(370));
}

TEST_F(SavedGameFile, RecordsAreReadAndWrittenOnlyWhole) {
  // Slot 0 is whole and slot 1 lacks its last byte.
  platform::BinaryFile file = open(numbered_bytes(393 + 554 + 553));
  EXPECT_TRUE(data::read_record(file, "GHSAVE1.SAV", 0));
  const auto short_record = data::read_record(file, "GHSAVE1.SAV", 1);
  ASSERT_FALSE(short_record);
  EXPECT_EQ(short_record.refusal().message, "GHSAVE1.SAV holds no whole character record in slot 1.");
  EXPECT_FALSE(data::read_record(file, "GHSAVE1.SAV", -1));
  const data::RecordBytes record{};
  platform::WriteBatch beyond;
  // Adding a record past the end is not refused here; the refusal comes when the batch is written.
  data::add_record(beyond, 1, record);
  EXPECT_FALSE(beyond.write_into(file, path_));
  platform::WriteBatch inside;
  data::add_record(inside, 0, record);
  EXPECT_TRUE(inside.write_into(file, path_));
  // The refused batch has not lengthened the file to make room for slot 1.
  EXPECT_EQ(contents().size(), 393u + 554 + 553);
}

}  // namespace
