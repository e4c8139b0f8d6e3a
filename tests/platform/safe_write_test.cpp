/*
 * Checks that a batch of writes leaves a file whole, whatever stops it. The fixture makes a
 * 3000-byte file and a batch of two places, and write_into can run it through file calls that
 * record their names and fail or die at a chosen one. The first test fixes the order of calls in a
 * good run, and later tests name a call by its position in that order, counted from 0. The others
 * show when a batch is refused before it writes, and what remains of file and journal after a
 * failure or a kill.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "platform/intent_journal.h"
#include "platform/write_batch.h"
#include "support/case_names.h"
#include "support/file_call_faults.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using test_support::FileCallFaults;

const Bytes kFour{0xEE, 0xEE, 0xEE, 0xEE};

class SafeWriteTest : public testing::Test {
 protected:
  // The bytes count up from 1 and wrap after 255, so the place at 10 holds 11 to 14 and the place
  // at 2900 holds 85 to 88, none of them 0xEE.
  SafeWriteTest() : before_(3000) {
    std::iota(before_.begin(), before_.end(), std::uint8_t{1});
    path_ = dir_.write("GHSAVE1.SAV", before_);
  }

  platform::BinaryFile open() {
    return std::move(platform::BinaryFile::open(path_, platform::FileMode::read_write)).value();
  }
  Bytes contents() const { return fixtures::read_file(path_); }
  Bytes before_with_four_at(std::initializer_list<std::size_t> offsets) const {
    Bytes expected = before_;
    // Four bytes go in at each offset without a bound check, so an offset may be at most 2996.
    for (const std::size_t offset : offsets) std::copy(kFour.begin(), kFour.end(), expected.begin() + offset);
    return expected;
  }
  // Looks for both names, since a run stopped before the rename can leave the unfinished one.
  bool journal_there() const {
    return std::filesystem::exists(dir_.path() + platform::journal_name("GHSAVE1.SAV")) ||
           std::filesystem::exists(dir_.path() + platform::unfinished_journal_name("GHSAVE1.SAV"));
  }
  // Two places, each expected to hold what it held when read.
  platform::WriteBatch two_places() const {
    platform::WriteBatch batch;
    for (const std::size_t offset : {std::size_t{10}, std::size_t{2900}}) {
      batch.expect(offset, std::span(before_).subspan(offset, 4));
      batch.add(offset, kFour);
    }
    return batch;
  }

  fixtures::TempDir dir_;
  std::string path_;
  Bytes before_;
};

TEST_F(SafeWriteTest, JournalsWritesFlushesAndRemovesTheJournal) {
  platform::BinaryFile file = open();
  // Calls 0 to 3 create the unfinished journal, write it, flush it and rename it; 4 flushes again
  // before 5 and 6 write the places; 7 flushes those, and 8 and 9 remove the journal and flush
  // once more.
  FileCallFaults calls;
  const platform::Done result = two_places().write_into(file, path_, calls);
  ASSERT_TRUE(result) << result.refusal().message;
  EXPECT_EQ(contents(), before_with_four_at({10, 2900}));
  EXPECT_FALSE(journal_there());
  // The journal is whole and on disk before the first place is written; the
  // places are flushed before the journal goes.
  EXPECT_EQ(calls.calls(), (std::vector<std::string>{"create", "write", "sync_all", "rename", "sync_all", "write",
                                                     "write", "sync_data", "remove", "sync_all"}));
}

TEST_F(SafeWriteTest, OtherBytesWhereTheEditReliedOnThemWriteNothing) {
  platform::WriteBatch batch = two_places();
  // Bytes the batch relies on but does not write: a mismatch here alone must stop both places.
  batch.expect(0, Bytes{1, 2, 3});
  Bytes changed = before_;
  changed[1] = 0x55;  // another program's byte in the header
  fixtures::write_file(path_, changed);
  platform::BinaryFile file = open();
  FileCallFaults calls;
  const platform::Done result = batch.write_into(file, path_, calls);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.refusal().error_number, platform::changed_since_read);
  EXPECT_EQ(contents(), changed);
  // The expected bytes are compared before the journal is made, so not one call is recorded.
  EXPECT_TRUE(calls.calls().empty());
}

struct Meddling {
  const char* name;
  // What another program does to the file between the read and the write.
  void (*meddle)(const std::string& path);
  int expected_error;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test, and TestWithParam would bring in a second one.
class SafeWriteMeddlingTest : public SafeWriteTest, public testing::WithParamInterface<Meddling> {};

TEST_P(SafeWriteMeddlingTest, WritesNothingAndSaysWhy) {
  // Opened before the meddling, so that the open file and the path can part ways.
  platform::BinaryFile file = open();
  GetParam().meddle(path_);
  const bool still_there = std::filesystem::exists(path_);
  const Bytes theirs = still_there ? contents() : Bytes{};
  const platform::Done result = two_places().write_into(file, path_);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.refusal().error_number, GetParam().expected_error);
  EXPECT_FALSE(result.refusal().left_in_part);
  if (still_there) {
    EXPECT_EQ(contents(), theirs);
  }
  EXPECT_FALSE(journal_there());
}

INSTANTIATE_TEST_SUITE_P(Meddlings, SafeWriteMeddlingTest,
                         testing::Values(Meddling{"ChangedInPlace",
                                                  [](const std::string& path) {
                                                    Bytes bytes = fixtures::read_file(path);
                                                    bytes[2901] ^= 0xFF;
                                                    // Mode r+b overwrites one byte without replacing the
                                                    // file, so its identity stays and only comparing
                                                    // bytes reveals the change: 0x56 becomes 0xA9 at
                                                    // 2901, inside the place at 2900.
                                                    std::FILE* file = std::fopen(path.c_str(), "r+b");
                                                    std::fseek(file, 2901, SEEK_SET);
                                                    std::fputc(bytes[2901], file);
                                                    std::fclose(file);
                                                  },
                                                  platform::changed_since_read},
                                         Meddling{"ReplacedByRename",
                                                  [](const std::string& path) {
                                                    // The bytes are copied unchanged, so only the file's
                                                    // identity tells that the path now leads to another
                                                    // file.
                                                    fixtures::write_file(path + ".tmp", fixtures::read_file(path));
                                                    std::filesystem::rename(path + ".tmp", path);
                                                  },
                                                  platform::changed_since_read},
                                         Meddling{"Deleted",
                                                  [](const std::string& path) { std::filesystem::remove(path); },
                                                  platform::gone_since_read}),
                         test_support::NamedAfter<&Meddling::name>{});

// A flush that fails is a failed save: the places get their old bytes back.
TEST_F(SafeWriteTest, AFailedFlushIsAFailedWriteWithTheFileAsItWas) {
  platform::BinaryFile file = open();
  // Before call 7 both places have been written, so the old bytes must be put back for the file to
  // match before_.
  FileCallFaults calls = FileCallFaults::failing(7, EIO);
  const platform::Done result = two_places().write_into(file, path_, calls);
  ASSERT_EQ(calls.calls().at(7), "sync_data");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.refusal().message, std::strerror(EIO));
  EXPECT_FALSE(result.refusal().left_in_part);
  EXPECT_EQ(contents(), before_);
  EXPECT_FALSE(journal_there());
}

// Every call of the path failing in turn: the file is as it was, and the
// result says so; or the file is new and the result says written.
TEST_F(SafeWriteTest, AFailureAtAnyCallLeavesTheFileWholeOldOrWholeNew) {
  for (std::size_t at = 0; at < 10; ++at) {
    fixtures::write_file(path_, before_);
    platform::BinaryFile file = open();
    FileCallFaults calls = FileCallFaults::failing(at, ENOSPC);
    const platform::Done result = two_places().write_into(file, path_, calls);
    SCOPED_TRACE(calls.calls().at(at) + " failing, call " + std::to_string(at));
    // Which failures still count as written is left open; the answer only has to agree with the
    // bytes.
    if (result) {
      EXPECT_EQ(contents(), before_with_four_at({10, 2900}));
    } else {
      EXPECT_FALSE(result.refusal().left_in_part);
      EXPECT_EQ(contents(), before_);
    }
    EXPECT_FALSE(journal_there());
  }
}

TEST_F(SafeWriteTest, AJournalLeftFromAnotherBatchIsNeverReplaced) {
  const Bytes left{1, 2, 3};
  const std::string journal = dir_.write(platform::journal_name("GHSAVE1.SAV"), left);
  platform::BinaryFile file = open();
  const platform::Done result = two_places().write_into(file, path_);
  EXPECT_FALSE(result);
  // The refusal's message is the name of the journal in the way.
  EXPECT_EQ(result.refusal().message, ".GHSAVE1.SAV.journal");
  EXPECT_EQ(contents(), before_);
  EXPECT_EQ(fixtures::read_file(journal), left);
}

TEST_F(SafeWriteTest, APlaceBeyondTheEndWritesNothing) {
  platform::WriteBatch batch;
  // The place would end at 3002, two bytes past the end, and is refused whole, not cut.
  batch.add(2998, kFour);
  platform::BinaryFile file = open();
  const platform::Done result = batch.write_into(file, path_);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.refusal().message, "beyond the end of the file");
  EXPECT_EQ(contents(), before_);
  EXPECT_FALSE(journal_there());
}

// A kill at any call: the file is whole old bytes with no journal, whole new
// bytes with no journal, or anything else with the journal in place, whole,
// to put it back from.
TEST_F(SafeWriteTest, AKillAtAnyCallLeavesAJournalWheneverTheFileIsNeitherOldNorNew) {
  for (std::size_t at = 0; at <= 10; ++at) {
    for (const bool half_way : {false, true}) {
      fixtures::write_file(path_, before_);
      // Either journal may be left from the round before, and a finished one would make the next
      // batch refuse.
      std::filesystem::remove(dir_.path() + platform::journal_name("GHSAVE1.SAV"));
      std::filesystem::remove(dir_.path() + platform::unfinished_journal_name("GHSAVE1.SAV"));
      platform::BinaryFile file = open();
      FileCallFaults calls = FileCallFaults::killed({at, half_way});
      (void)two_places().write_into(file, path_, calls);
      SCOPED_TRACE("killed at call " + std::to_string(at) + (half_way ? ", half-way" : ""));
      const Bytes after = contents();
      const std::string journal = dir_.path() + platform::journal_name("GHSAVE1.SAV");
      // Both whole states end the round; from here on the file is mixed, and the journal has to
      // hold the bytes to undo it.
      if (after == before_ || after == before_with_four_at({10, 2900})) continue;
      ASSERT_TRUE(std::filesystem::exists(journal));
      const auto decoded = platform::decode_journal(fixtures::read_file(journal));
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(decoded->places.size(), 2U);
      EXPECT_EQ(decoded->places[0].old_bytes, Bytes(before_.begin() + 10, before_.begin() + 14));
    }
  }
}

}  // namespace
