/*
 * Checks that a file lock turns away a second taker at once, that it belongs to the file and not
 * to the path, and that a missing file gives the system's error. A lock lasts as long as its
 * FileLock object, so the tests keep the first one alive while they ask for the second.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "fixtures/temp_dir.h"

namespace {

class FileLockTest : public testing::Test {
 protected:
  fixtures::TempDir dir_;
  // Declared after dir_, which its initialiser uses: members are built in order of declaration.
  std::string path_ = dir_.write("GHSAVE1.SAV", {1, 2, 3});
};

TEST_F(FileLockTest, ASecondLockIsRefusedWithoutWaitingAndTakenOnceTheFirstIsGone) {
  // Held in an optional so that reset() can end the lock before the test does.
  std::optional<platform::Outcome<platform::FileLock>> first(platform::FileLock::take(path_));
  ASSERT_TRUE(first->has_value());
  EXPECT_TRUE(first->value().allows_writing());
  const platform::Outcome<platform::FileLock> second = platform::FileLock::take(path_);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.refusal().error_number, platform::held_elsewhere);
  first.reset();
  EXPECT_TRUE(platform::FileLock::take(path_));
}

TEST_F(FileLockTest, ASecondNameOfTheFileMeetsTheSameLock) {
  const std::string link = dir_.path() + "GHSAVE2.SAV";
  // A hard link gives the one file a second path, so a lock kept by name would miss it.
  ASSERT_EQ(::link(path_.c_str(), link.c_str()), 0);
  const platform::Outcome<platform::FileLock> first = platform::FileLock::take(path_);
  ASSERT_TRUE(first);
  const platform::Outcome<platform::FileLock> second = platform::FileLock::take(link);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.refusal().error_number, platform::held_elsewhere);
}

TEST_F(FileLockTest, AMissingFileIsRefusedWithItsError) {
  const platform::Outcome<platform::FileLock> lock = platform::FileLock::take(dir_.path() + "GHSAVE9.SAV");
  ASSERT_FALSE(lock);
  EXPECT_EQ(lock.refusal().error_number, ENOENT);
}

}  // namespace
