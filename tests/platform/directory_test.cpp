/*
 * Checks case-blind lookup, listing, path resolution, file size and change of directory against
 * real files and links. The fixture gives each test a temporary directory of its own, and names
 * are appended straight to its path, so that path has to end in a slash. Expected values that
 * depend on where the directory lies come from std::filesystem, not from fixed strings. The tests
 * need a file system that tells case apart and supports symbolic links.
 */
#include "platform/directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"

namespace {

class DirectoryTest : public testing::Test {
 protected:
  void touch(const std::string& name) { std::ofstream(directory_.path() + name) << "x"; }

  fixtures::TempDir directory_;
};

TEST_F(DirectoryTest, FindsEntryUnderItsRealSpelling) {
  std::filesystem::create_directory(directory_.path() + "saves");
  touch("Grimholt.lst");
  using platform::EntryKind;
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES", EntryKind::directory), "saves");
  // The kind is part of the match: the name fits, but saves is a directory.
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES", EntryKind::regular_file), std::nullopt);
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "GRIMHOLT.LST", EntryKind::regular_file), "Grimholt.lst");
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "MISSING", EntryKind::regular_file), std::nullopt);
  // An empty name would lead to the directory itself when appended to its path, yet it names no
  // entry in it.
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "", EntryKind::directory), std::nullopt);
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES/../SAVES", EntryKind::directory), std::nullopt);
}

TEST_F(DirectoryTest, ExactSpellingWinsOverOtherCases) {
  touch("ghsave01.sav");
  touch("GHSAVE01.SAV");
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "GHSAVE01.SAV", platform::EntryKind::regular_file),
            "GHSAVE01.SAV");
}

TEST_F(DirectoryTest, EveryOtherCaseMatchesWithoutAnExactSpelling) {
  touch("ghsave01.sav");
  touch("GhSave01.Sav");
  using platform::EntryKind;
  // Neither file is spelt as asked, so both come back, in byte order: G sorts before g.
  EXPECT_EQ(platform::find_entries_case_blind(directory_.path(), "GHSAVE01.SAV", EntryKind::regular_file),
            (std::vector<std::string>{"GhSave01.Sav", "ghsave01.sav"}));
  // An exact spelling narrows the answer to that one entry.
  EXPECT_EQ(platform::find_entries_case_blind(directory_.path(), "ghsave01.sav", EntryKind::regular_file),
            std::vector<std::string>{"ghsave01.sav"});
}

TEST_F(DirectoryTest, EntryNamesAreEveryNameInOrder) {
  for (const char* name : {"b.SAV", "A.SAV", ".hidden"}) touch(name);
  std::filesystem::create_directory(directory_.path() + "SUB");
  // The two dot entries are included, unlike in std::filesystem iteration. Byte order puts the dot
  // before capitals and b.SAV after SUB.
  EXPECT_EQ(platform::entry_names(directory_.path()),
            (std::vector<std::string>{".", "..", ".hidden", "A.SAV", "SUB", "b.SAV"}));
  EXPECT_TRUE(platform::entry_names(directory_.path() + "MISSING").empty());
}

TEST_F(DirectoryTest, RealPathResolvesLinksAndDots) {
  touch("GHSAVE01.BAK");
  std::filesystem::create_directory(directory_.path() + "SUB");
  std::filesystem::create_symlink(directory_.path() + "GHSAVE01.BAK", directory_.path() + "LINK.SAV");
  // Taken through canonical because the temporary directory's own path may itself lead through a
  // link.
  const std::string real = std::filesystem::canonical(directory_.path() + "GHSAVE01.BAK").string();
  EXPECT_EQ(platform::real_path(directory_.path() + "LINK.SAV"), real);
  EXPECT_EQ(platform::real_path(directory_.path() + "SUB/../GHSAVE01.BAK"), real);
  EXPECT_EQ(platform::real_path(directory_.path() + "MISSING"), std::nullopt);
}

TEST_F(DirectoryTest, RegularFileSizeIsForRegularFilesAlone) {
  std::ofstream(directory_.path() + "GHSAVE01.SAV") << "12345";
  std::filesystem::create_directory(directory_.path() + "SUB");
  std::filesystem::create_symlink(directory_.path() + "GHSAVE01.SAV", directory_.path() + "LINK.SAV");
  EXPECT_EQ(platform::regular_file_size(directory_.path() + "GHSAVE01.SAV"), 5u);
  // The link is followed: 5 is the size of its target.
  EXPECT_EQ(platform::regular_file_size(directory_.path() + "LINK.SAV"), 5u);
  EXPECT_EQ(platform::regular_file_size(directory_.path() + "SUB"), std::nullopt);
  EXPECT_EQ(platform::regular_file_size(directory_.path() + "MISSING"), std::nullopt);
}

TEST(CurrentDirectory, IsTheProcessWorkingDirectory) {
  EXPECT_EQ(platform::current_directory(), std::filesystem::current_path().string());
}

TEST_F(DirectoryTest, ChangeDirectoryEntersADirectoryAndRefusesOtherNames) {
  touch("GRIMHOLT.LST");
  EXPECT_EQ(platform::change_directory(directory_.path() + "MISSING").refusal().error_number, ENOENT);
  EXPECT_EQ(platform::change_directory(directory_.path() + "GRIMHOLT.LST").refusal().error_number, ENOTDIR);
  // The working directory belongs to the whole process, so it is restored before the result is
  // compared; a failed comparison then cannot leave later tests elsewhere.
  const std::filesystem::path started_in = std::filesystem::current_path();
  EXPECT_TRUE(platform::change_directory(directory_.path()).done());
  const std::filesystem::path entered = std::filesystem::current_path();
  std::filesystem::current_path(started_in);
  EXPECT_EQ(entered, std::filesystem::canonical(directory_.path()));
}

}  // namespace
