#include "platform/durable_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
  return names;
}

platform::Done copy_durably(const std::string& source, const std::string& destination) {
  platform::Outcome<platform::DurableCopy> copy = platform::DurableCopy::make(source, destination);
  if (!copy) return copy.refusal();
  return copy->put_in_place();
}

struct LeftoverCase {
  const char* name;
  bool removed;
};

// What a killed copy to GHSAVE1.BAK leaves is removed by the next copy
// there; nothing else is, not even the leftovers of a game of another
// spelling.
TEST(DurableCopy, RemovesTheLeftoverTemporariesOfItsDestinationOnly) {
  const LeftoverCase cases[] = {
      {"GHSAVE1.BAK.a1B2c3", true},   {"GHSAVE1.BAK.ZZZZZZ", true},   {"GHSAVE1.BAK.a1B2c", false},
      {"GHSAVE1.BAK.a1B2c3d", false}, {"GHSAVE1.BAK.a1-2c3", false},  {"GHSAVE1.BAKXa1B2c3", false},
      {"ghsave1.bak.a1B2c3", false},  {"GHSAVE2.BAK.a1B2c3", false},  {"GHSAVE1.SAV.a1B2c3", false},
  };
  fixtures::TempDir dir;
  const std::string game = dir.write("GHSAVE1.SAV", {1, 2, 3});
  std::set<std::string> expected = {"GHSAVE1.SAV", "GHSAVE1.BAK", "GHSAVE1.BAK.dir123", "GHSAVE1.BAK.lnk123"};
  for (const LeftoverCase& c : cases) {
    dir.write(c.name, {9, 9});
    if (!c.removed) expected.insert(c.name);
  }
  // Not what a copy makes, so not its to remove.
  dir.make_directory("GHSAVE1.BAK.dir123");
  fs::create_symlink(game, dir.path() + "GHSAVE1.BAK.lnk123");

  EXPECT_TRUE(copy_durably(game, dir.path() + "GHSAVE1.BAK").done());
  EXPECT_EQ(names_in(dir.path()), expected);
  EXPECT_EQ(fixtures::read_file(dir.path() + "GHSAVE1.BAK"), (fixtures::Bytes{1, 2, 3}));
  EXPECT_EQ(fixtures::read_file(game), (fixtures::Bytes{1, 2, 3}));
}

// A saved game stretched to a gibibyte with a page of data at each end of
// a hole: the copy has the same bytes and the same holes, and takes no time.
TEST(DurableCopy, KeepsHolesAsHoles) {
  constexpr off_t kGibibyte = off_t{1} << 30;
  fixtures::TempDir dir;
  const std::string game = dir.path() + "GHSAVE1.SAV";
  const std::string head(4096, 'h');
  const std::string middle(100, 'm');
  {
    const int out = open(game.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(out, 0);
    ASSERT_EQ(pwrite(out, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(pwrite(out, middle.data(), middle.size(), kGibibyte / 2), static_cast<ssize_t>(middle.size()));
    ASSERT_EQ(ftruncate(out, kGibibyte), 0);
    close(out);
  }
  struct stat source {};
  ASSERT_EQ(stat(game.c_str(), &source), 0);
  if (source.st_blocks * 512 > 1 << 20) GTEST_SKIP() << "the temporary directory's file system keeps no holes";

  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(copy_durably(game, dir.path() + "GHSAVE1.BAK").done());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  const std::string backup = dir.path() + "GHSAVE1.BAK";
  struct stat copy {};
  ASSERT_EQ(stat(backup.c_str(), &copy), 0);
  EXPECT_EQ(copy.st_size, kGibibyte);
  EXPECT_LE(copy.st_blocks * 512, 1 << 20);
  const int in = open(backup.c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  const auto bytes_at = [in](off_t offset, std::size_t count) {
    std::string bytes(count, '?');
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(pread(in, bytes.data(), count, offset), 0)));
    return bytes;
  };
  EXPECT_EQ(bytes_at(0, 4097), head + '\0');
  EXPECT_EQ(bytes_at(kGibibyte / 2 - 1, 102), '\0' + middle + '\0');
  EXPECT_EQ(bytes_at(kGibibyte - 2, 4), std::string(2, '\0'));
  close(in);
}

// Until it is put in place the copy is only a temporary, which goes with
// it: the destination stays as it was.
TEST(DurableCopy, NotPutInPlaceLeavesNothing) {
  fixtures::TempDir dir;
  const std::string game = dir.write("GHSAVE1.SAV", {1, 2, 3});
  dir.write("GHSAVE1.BAK", {7});
  {
    platform::Outcome<platform::DurableCopy> copy = platform::DurableCopy::make(game, dir.path() + "GHSAVE1.BAK");
    ASSERT_TRUE(copy);
    EXPECT_EQ(names_in(dir.path()).size(), 3u);
  }
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"GHSAVE1.SAV", "GHSAVE1.BAK"}));
  EXPECT_EQ(fixtures::read_file(dir.path() + "GHSAVE1.BAK"), fixtures::Bytes{7});
}

// A temporary swapped for a link between its making and the rename: the
// link does not become the backup, and what it leads to is untouched.
TEST(DurableCopy, ATemporaryReplacedMeanwhileIsRefused) {
  fixtures::TempDir dir;
  const std::string game = dir.write("GHSAVE1.SAV", {1, 2, 3});
  const std::string elsewhere = dir.write("SECRET", {4, 5});
  platform::Outcome<platform::DurableCopy> copy = platform::DurableCopy::make(game, dir.path() + "GHSAVE1.BAK");
  ASSERT_TRUE(copy);
  for (const std::string& name : names_in(dir.path())) {
    if (!name.starts_with("GHSAVE1.BAK.")) continue;
    fs::remove(dir.path() + name);
    fs::create_symlink(elsewhere, dir.path() + name);
  }
  const platform::Done placed = copy->put_in_place();
  ASSERT_FALSE(placed);
  EXPECT_EQ(placed.refusal().error_number, platform::replaced_while_made);
  EXPECT_EQ(fixtures::read_file(elsewhere), (fixtures::Bytes{4, 5}));
}

TEST(DurableCopy, SameBytesOnlyForARegularFileOfTheSameBytes) {
  fixtures::TempDir dir;
  const std::string game = dir.write("GHSAVE1.SAV", fixtures::Bytes(5000, 3));
  EXPECT_FALSE(platform::same_bytes(game, dir.path() + "GHSAVE1.BAK"));
  fixtures::Bytes other(5000, 3);
  other[4500] = 4;
  EXPECT_FALSE(platform::same_bytes(game, dir.write("OTHER", other)));
  EXPECT_FALSE(platform::same_bytes(game, dir.write("SHORTER", fixtures::Bytes(4999, 3))));
  EXPECT_TRUE(platform::same_bytes(game, dir.write("GHSAVE1.BAK", fixtures::Bytes(5000, 3))));
  fs::create_symlink(game, dir.path() + "LINK");
  EXPECT_FALSE(platform::same_bytes(game, dir.path() + "LINK"));
}

}  // namespace
