/*
 * Checks that a watch on one folder notices changes to the files in it and forgets them once they
 * are taken. The parameterised test opens the watch, makes one kind of change and polls twice; the
 * others cover a neighbouring folder and a missing one. The order matters: the folder must exist
 * before the watch is opened, and the change must come after it.
 */
#include "platform/folder_watch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fixtures/temp_dir.h"
#include "support/case_names.h"

namespace {

struct FolderChange {
  const char* name;
  std::function<void(const std::string& folder)> change;
};

void write_in_place(const std::string& path) {
  // This mode neither creates nor empties the file, so the only change is to its contents.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  std::fputc('x', file);
  std::fclose(file);
}

// Replacing by rename touches the folder more than once, by writing the new file and by renaming
// it, yet a single take has to clear it all.
const FolderChange kChanges[] = {
    {"written_in_place", [](const std::string& folder) { write_in_place(folder + "/GHSAVE1.SAV"); }},
    {"replaced_by_rename",
     [](const std::string& folder) {
       fixtures::write_file(folder + "/GHSAVE1.new", {1, 2, 3});
       std::filesystem::rename(folder + "/GHSAVE1.new", folder + "/GHSAVE1.SAV");
     }},
    {"deleted", [](const std::string& folder) { std::filesystem::remove(folder + "/GHSAVE1.SAV"); }},
    {"made", [](const std::string& folder) { fixtures::write_file(folder + "/GHSAVE2.SAV", {1}); }},
};

class FolderWatchChange : public testing::TestWithParam<FolderChange> {
 protected:
  FolderWatchChange() {
    dir_.make_directory("SAVES"); dir_.write("SAVES/GHSAVE1.SAV", {0, 0, 0});
  }
  std::string folder() const { return dir_.path() + "SAVES"; }
  fixtures::TempDir dir_;
};

// Each change is taken once; then there is nothing until the next.
TEST_P(FolderWatchChange, IsReportedOnce) {
  std::optional<platform::FolderWatch> watch = platform::FolderWatch::open(folder());
  ASSERT_TRUE(watch);
  EXPECT_FALSE(watch->take_changes()) << "nothing happened yet";
  GetParam().change(folder());
  EXPECT_TRUE(watch->take_changes());
  EXPECT_FALSE(watch->take_changes());
}

// The name field becomes part of the test name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Changes, FolderWatchChange, testing::ValuesIn(kChanges),
                         test_support::NamedAfter<&FolderChange::name>{});

TEST(FolderWatch, AChangeInAnotherFolderIsNotReported) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  dir.make_directory("OTHER");
  const std::string other = dir.write("OTHER/GHSAVE1.SAV", {0});
  std::optional<platform::FolderWatch> watch = platform::FolderWatch::open(dir.path() + "SAVES");
  ASSERT_TRUE(watch);
  write_in_place(other);
  EXPECT_FALSE(watch->take_changes());
}

TEST(FolderWatch, NoneForAFolderThatIsNotThere) {
  fixtures::TempDir dir;
  EXPECT_FALSE(platform::FolderWatch::open(dir.path() + "SAVES"));
}

}  // namespace
