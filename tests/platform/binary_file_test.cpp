/*
 * Checks how files are opened, read at an offset and overwritten in place, and how a failure is
 * worded. Tests of reading and writing make a ten-byte file in a temporary directory, open it as a
 * BinaryFile and, after a write, compare the bytes on disk. Opening and writing give a result that
 * is true on success and otherwise carries a refusal with an error number and a message. The last
 * tests cover the message text itself, including how a long path is shortened to leave room for
 * the reason.
 */
#include "platform/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "platform/open_error.h"
#include "platform/paths.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"

namespace {

class BinaryFileTest : public testing::Test {
 protected:
  std::string file_with(const std::vector<std::uint8_t>& bytes) { return directory_.write("GHSAVE01.SAV", bytes); }

  // Read by path and not through the opened BinaryFile, so the tests see what the file itself
  // holds.
  static std::vector<std::uint8_t> contents(const std::string& path) { return fixtures::read_file(path); }

  fixtures::TempDir directory_;
};

// Each byte equals its offset, so a value read back tells where it came from.
const std::vector<std::uint8_t> ten_bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(BinaryFileTest, ReadsAtAnOffsetAndReportsShortReads) {
  auto opening = platform::BinaryFile::open(file_with(ten_bytes), platform::FileMode::read_only);
  ASSERT_TRUE(opening);
  std::array<std::uint8_t, 4> bytes{};
  EXPECT_EQ(opening->read_at(3, bytes), 4u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{3, 4, 5, 6}));
  // Only offsets 8 and 9 are left of the four asked for. read_at reports the shorter count,
  // read_whole_at fails on the same request, and an offset past the end is a read of zero bytes.
  EXPECT_EQ(opening->read_at(8, bytes), 2u);
  EXPECT_FALSE(opening->read_whole_at(8, bytes));
  EXPECT_EQ(opening->read_at(20, bytes), 0u);
  EXPECT_EQ(opening->size(), 10u);
}

struct WriteCase {
  std::uint64_t offset;
  std::size_t length;
  bool written;
  // This text also becomes the test's name below, so it has to differ from case to case.
  friend void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.length << " bytes at " << c.offset << (c.written ? " written" : " refused");
  }
};

class BinaryFileWrites : public BinaryFileTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(BinaryFileWrites, NeverReachBeyondTheEnd) {
  const std::string path = file_with(ten_bytes);
  {
    auto opening = platform::BinaryFile::open(path, platform::FileMode::read_write);
    ASSERT_TRUE(opening);
    const std::vector<std::uint8_t> ones(GetParam().length, 0xEE);
    const platform::Done result = opening->write_at(GetParam().offset, ones);
    EXPECT_EQ(result.done(), GetParam().written);
    if (!result) {
      EXPECT_EQ(result.refusal().message, "beyond the end of the file");
    }
  }
  std::vector<std::uint8_t> expected = ten_bytes;
  // Guarded because the offsets of refused cases can lie outside the vector.
  if (GetParam().written) {
    std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(GetParam().offset), GetParam().length, 0xEE);
  }
  EXPECT_EQ(contents(path), expected);
}

// 6 + 4 ends exactly at the end of the file, 6 + 5 one byte past it. In the last case offset plus
// length wraps round to 1, so a bounds check that adds the two would take it for a write within
// the file.
INSTANTIATE_TEST_SUITE_P(Cases, BinaryFileWrites,
                         testing::Values(WriteCase{0, 10, true}, WriteCase{6, 4, true}, WriteCase{6, 5, false},
                                         WriteCase{10, 1, false}, WriteCase{11, 1, false},
                                         WriteCase{~std::uint64_t{0}, 2, false}),
                         [](const testing::TestParamInfo<WriteCase>& param_info) {
                           return test_support::identifier(testing::PrintToString(param_info.param));
                         });

TEST_F(BinaryFileTest, ReadOnlyFileRefusesWrites) {
  const std::string path = file_with(ten_bytes);
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  ASSERT_TRUE(opening);
  const platform::Done result = opening->write_at(0, std::array<std::uint8_t, 1>{0xEE});
  ASSERT_FALSE(result);
  // EBADF is the system's answer to writing on a descriptor opened for reading; it arrives
  // unchanged, as number and as text.
  EXPECT_EQ(result.refusal().message, std::strerror(EBADF));
  EXPECT_EQ(result.refusal().error_number, EBADF);
  EXPECT_EQ(contents(path), ten_bytes);
}

// A disk that takes none of the bytes, or only some, fails the write with
// its reason and leaves the file as it was.
TEST_F(BinaryFileTest, WriteTheDiskCannotTakeLeavesTheFileAsItWas) {
  struct Case {
    std::uint64_t room;
    std::string failure;
  };
  // The write covers offsets 4 to 8. With room for 4 bytes not one fits and the system gives
  // EFBIG; with room for 6 the bytes at 4 and 5 go in, and those two must hold 4 and 5 again
  // afterwards.
  for (const Case& c : {Case{4, std::strerror(EFBIG)}, Case{6, "short write, 2 of 5 bytes"}}) {
    SCOPED_TRACE(c.failure);
    const std::string path = file_with(ten_bytes);
    auto opening = platform::BinaryFile::open(path, platform::FileMode::read_write);
    ASSERT_TRUE(opening);
    {
      // In its own block so that the limit is gone before the next pass writes its ten bytes.
      const test_support::FileSizeLimit limit(c.room);
      const platform::Done result = opening->write_at(4, std::array<std::uint8_t, 5>{1, 1, 1, 1, 1});
      ASSERT_FALSE(result);
      EXPECT_EQ(result.refusal().message, c.failure);
    }
    EXPECT_EQ(contents(path), ten_bytes);
  }
}

TEST_F(BinaryFileTest, OpeningForUpdateNeitherCreatesNorTruncates) {
  const std::string missing = directory_.path() + "GHSAVE09.SAV";
  const auto opening = platform::BinaryFile::open(missing, platform::FileMode::read_write);
  EXPECT_FALSE(opening);
  EXPECT_EQ(opening.refusal().error_number, ENOENT);
  EXPECT_EQ(opening.refusal().message, platform::open_error_text(missing, ENOENT));
  EXPECT_FALSE(std::filesystem::exists(missing));

  // Opening and closing without a write must leave an existing file's bytes alone.
  const std::string path = file_with(ten_bytes);
  { EXPECT_TRUE(platform::BinaryFile::open(path, platform::FileMode::read_write).has_value()); }
  EXPECT_EQ(contents(path), ten_bytes);
}

TEST_F(BinaryFileTest, DirectoryIsNotOpened) {
  // POSIX lets a directory be opened for reading, so EISDIR has to come from a check of the file's
  // type and not from open itself. The path ends in a slash, which is why the message ends in a
  // slash, a colon and the reason.
  const auto opening = platform::BinaryFile::open(directory_.path(), platform::FileMode::read_only);
  EXPECT_FALSE(opening);
  EXPECT_EQ(opening.refusal().message, platform::open_error_text(directory_.path(), EISDIR));
  EXPECT_TRUE(opening.refusal().message.ends_with(std::string("/: ") + std::strerror(EISDIR) + "\n"))
      << opening.refusal().message;
}

// Opening a FIFO must not wait for a writer, and neither a FIFO nor a device
// is taken for a file.
TEST_F(BinaryFileTest, FifoAndDeviceAreNotRegularFiles) {
  const std::string fifo = directory_.path() + "GHSAVE02.SAV";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    for (const auto mode : {platform::FileMode::read_only, platform::FileMode::read_write}) {
      // Nobody holds the other end of the FIFO, so an open that waits would hang the test here.
      const auto opening = platform::BinaryFile::open(path, mode);
      ASSERT_FALSE(opening) << path;
      EXPECT_EQ(opening.refusal().error_number, platform::not_a_regular_file);
      // Appended: GCC 12 at -O3 takes `"/" + a string` for an overlapping
      // copy (a false -Wrestrict).
      const std::string ending = std::string("/").append(platform::file_name_of(path)).append(": Not a regular file\n");
      // Only the ending is compared, since a long path may be shortened from the left.
      EXPECT_TRUE(opening.refusal().message.ends_with(ending)) << opening.refusal().message;
    }
  }
}

TEST_F(BinaryFileTest, MovedFileStaysUsable) {
  auto opening = platform::BinaryFile::open(file_with(ten_bytes), platform::FileMode::read_only);
  ASSERT_TRUE(opening);
  // The optional lets the test destroy the moved-from file while the new one lives. If both held
  // the descriptor, reset() would close it and the read would fail.
  std::optional<platform::BinaryFile> source(std::move(opening).value());
  platform::BinaryFile moved = std::move(*source);
  source.reset();
  std::array<std::uint8_t, 1> byte{};
  EXPECT_EQ(moved.read_at(9, byte), 1u);
  EXPECT_EQ(byte[0], 9);
}

TEST(OpenErrorText, NameColonErrorAndLineFeed) {
  EXPECT_EQ(platform::open_error_text("GRIMHOLT.LST", ENOENT), "GRIMHOLT.LST: No such file or directory\n");
  // With no name the colon goes too, and the reason stands alone.
  EXPECT_EQ(platform::open_error_text("", EACCES), std::string(std::strerror(EACCES)) + "\n");
  // The form without a number takes errno, so it is set directly before the call.
  errno = ENOENT;
  EXPECT_EQ(platform::open_error_text("X"), "X: No such file or directory\n");
}

// A path too long for a message box gives way from the left, so that the
// file's name and the reason show within 76 characters.
TEST(OpenErrorText, LongPathKeepsTheNameAndTheReason) {
  // The reason with its colon takes 19 characters, which leaves 76 - 19 = 57 for the path.
  // Dropping /home alone would still leave 91, so the long directory goes as well and 30 remain.
  const std::string deep = "/home/" + std::string(60, 'd') + "/grimholt/SAVES/GHSAVE1.SAV";
  EXPECT_EQ(platform::open_error_text(deep, EACCES), ".../grimholt/SAVES/GHSAVE1.SAV: Permission denied\n");
  const std::string deeper = "/" + std::string(80, 'd') + "/SAVES/GHSAVE1.SAV";
  EXPECT_EQ(platform::open_error_text(deeper, ENOENT), ".../SAVES/GHSAVE1.SAV: No such file or directory\n");
  const std::string fits = "/games/grimholt/SAVES/GHSAVE1.SAV";
  EXPECT_EQ(platform::open_error_text(fits, EACCES), fits + ": Permission denied\n");
}

struct Shortening {
  const char* path;
  // The number of characters the path may take.
  std::size_t room;
  const char* shortened;
  friend void PrintTo(const Shortening& c, std::ostream* out) { *out << c.path << " in " << c.room; }
};

class ShortenedPath : public testing::TestWithParam<Shortening> {};

TEST_P(ShortenedPath, DropsWholeDirectoriesFromTheLeft) {
  EXPECT_EQ(platform::shortened_path(GetParam().path, GetParam().room), GetParam().shortened);
}

// The first path is exactly 16 characters long and stays whole. The second has 20; with bb kept it
// needs 18, so with room for 17 bb goes too. A relative path is cut in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, ShortenedPath,
                         testing::Values(Shortening{"/a/b/SAVES/G.SAV", 16, "/a/b/SAVES/G.SAV"},
                                         Shortening{"/aaaa/bb/SAVES/G.SAV", 18, ".../bb/SAVES/G.SAV"},
                                         Shortening{"/aaaa/bb/SAVES/G.SAV", 17, ".../SAVES/G.SAV"},
                                         Shortening{"/aa/bb/SAVES/G.SAV", 15, ".../SAVES/G.SAV"},
                                         // Never less than the directory and the file, even when the box then cuts it.
                                         Shortening{"/aa/bb/SAVES/G.SAV", 5, ".../SAVES/G.SAV"},
                                         // Dropping one short directory would only lengthen it.
                                         Shortening{"/a/SAVES/G.SAV", 5, "/a/SAVES/G.SAV"},
                                         Shortening{"SAVES/G.SAV", 5, "SAVES/G.SAV"}, Shortening{"G.SAV", 2, "G.SAV"},
                                         Shortening{"rel/long/SAVES/G.SAV", 18, ".../SAVES/G.SAV"}),
                         [](const testing::TestParamInfo<Shortening>& param_info) {
                           return test_support::identifier(testing::PrintToString(param_info.param));
                         });

}  // namespace
