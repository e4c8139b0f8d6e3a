/*
 * Checks that a WriteBatch changes a file completely or leaves it as it was. Places are collected
 * with add, then write_into puts them in an open file, or apply_to puts them in bytes in memory.
 * The file tests compare the whole content, so a stray change outside the places would show too.
 */
#include "platform/write_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "support/file_size_limit.h"

namespace {

class WriteBatchTest : public testing::Test {
 protected:
  WriteBatchTest() {
    // Counts up from 1 and wraps after 255, so byte 10 holds 11 and byte 2900 holds 85. Neither
    // place starts out as 0xEE, which makes a write or a put-back visible.
    std::iota(before_.begin(), before_.end(), std::uint8_t{1});
    path_ = dir_.write("GHSAVE1.SAV", {before_.begin(), before_.end()});
  }

  // Reads the file anew at each call, so it shows what reached the file rather than what a batch
  // holds in memory.
  std::vector<std::uint8_t> contents() const { return fixtures::read_file(path_); }
  platform::BinaryFile open() {
    return std::move(platform::BinaryFile::open(path_, platform::FileMode::read_write)).value();
  }

  fixtures::TempDir dir_;
  std::string path_;
  std::array<std::uint8_t, 3000> before_{};
};

constexpr std::array<std::uint8_t, 4> kFour{0xEE, 0xEE, 0xEE, 0xEE};

TEST_F(WriteBatchTest, WritesEveryPlace) {
  platform::WriteBatch batch;
  batch.add(10, kFour);
  batch.add(2900, kFour);
  platform::BinaryFile file = open();
  EXPECT_TRUE(batch.write_into(file, path_));
  std::vector<std::uint8_t> expected(before_.begin(), before_.end());
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 10);
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 2900);
  EXPECT_EQ(contents(), expected);
}

// The first place is written, the second fails on a full disk: the first
// gets its bytes back.
TEST_F(WriteBatchTest, AFailedWritePutsBackThePlacesBefore) {
  platform::WriteBatch batch;
  batch.add(10, kFour);
  batch.add(2900, kFour);
  platform::BinaryFile file = open();
  platform::Done result;
  {
    // Bytes 10 to 13 lie under the limit of 2000 and 2900 lies beyond it, so only the second place
    // fails. The block ends the limit before the results are checked.
    const test_support::FileSizeLimit limit(2000);
    result = batch.write_into(file, path_);
  }
  ASSERT_FALSE(result);
  EXPECT_EQ(result.refusal().message, std::strerror(EFBIG));
  EXPECT_EQ(result.refusal().error_number, EFBIG);
  // False because the put-back succeeded: the file is whole again, although a write had failed.
  EXPECT_FALSE(result.refusal().left_in_part);
  EXPECT_EQ(contents(), std::vector<std::uint8_t>(before_.begin(), before_.end()));
}

TEST_F(WriteBatchTest, APlaceBeyondTheEndWritesNothing) {
  platform::WriteBatch batch;
  batch.add(10, kFour);
  // 2998 + 4 = 3002, two bytes past the end of 3000. The valid place at 10 must stay unwritten as
  // well.
  batch.add(2998, kFour);
  platform::BinaryFile file = open();
  const platform::Done result = batch.write_into(file, path_);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.refusal().message, "beyond the end of the file");
  EXPECT_FALSE(result.refusal().left_in_part);
  EXPECT_EQ(contents(), std::vector<std::uint8_t>(before_.begin(), before_.end()));
}

// The bytes a batch leaves: each place that lies inside them, and none
// that reaches past their end.
TEST(WriteBatchApplied, PutsEveryPlaceInsideTheBytes) {
  platform::WriteBatch batch;
  batch.add(0, kFour);
  batch.add(6, std::array<std::uint8_t, 2>{7, 8});
  // Would end at 11 in 8 bytes, so it is skipped whole, not clipped: byte 7 keeps the 8 from the
  // place before.
  batch.add(7, kFour);
  std::vector<std::uint8_t> bytes(8, 0);
  batch.apply_to(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 7, 8}));
}

}  // namespace
