/*
 * Tries out directory listing, case-blind name lookup, path resolution, file sizes and the change
 * of working directory on entries made in a temporary directory. Listing pairs a name to show with
 * the name on disk, and lookup returns the spelling on disk, so that a caller can open what was
 * found where the file system tells case apart. Missing entries come back as an empty list or no
 * value, while change_directory reports an error number.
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
  // The stream is a temporary, so the file is written and closed when the statement ends.
  void touch(const std::string& name) { std::ofstream(directory_.path() + name) << "x"; }

  std::vector<std::string> listed(std::string_view pattern) {
    std::vector<std::string> names;
    for (const auto& found : platform::find_files(directory_.path(), pattern)) {
      names.push_back(found.listed_name + "=" + found.real_name);
    }
    return names;
  }

  fixtures::TempDir directory_;
};

TEST_F(DirectoryTest, MatchesWithoutRegardToCaseInNameOrder) {
  for (const char* name : {"GHSAVE02.SAV", "ghsave01.sav", "GhSave10.Sav", "GHSAVE.SAV", "OTHER.SAV", "GHSAVE03.BAK"}) {
    touch(name);
  }
  // The order follows the capitalised names: by its real spelling ghsave01.sav would come last,
  // after the capitals. The star may stand for nothing, as in GHSAVE.SAV.
  EXPECT_EQ(listed("GHSAVE*.SAV"),
            (std::vector<std::string>{"GHSAVE.SAV=GHSAVE.SAV", "GHSAVE01.SAV=ghsave01.sav", "GHSAVE02.SAV=GHSAVE02.SAV",
                                      "GHSAVE10.SAV=GhSave10.Sav"}));
}

TEST_F(DirectoryTest, ListsOnlyVisibleRegularFilesWithShortNames) {
  touch("GHSAVE01.SAV");
  touch(".GHSAVE02.SAV");
  touch("GHSAVE003.SAV");  // 13 characters
  std::filesystem::create_directory(directory_.path() + "GHSAVE04.SAV");
  // A link counts as what it points to: this one leads to a file and is listed under its own name,
  // the next leads to a directory and is left out.
  std::filesystem::create_symlink(directory_.path() + "GHSAVE01.SAV", directory_.path() + "GHSAVE05.SAV");
  std::filesystem::create_symlink(directory_.path() + "GHSAVE04.SAV", directory_.path() + "GHSAVE06.SAV");
  EXPECT_EQ(listed("*.SAV"), (std::vector<std::string>{"GHSAVE01.SAV=GHSAVE01.SAV", "GHSAVE05.SAV=GHSAVE05.SAV"}));
}

TEST_F(DirectoryTest, QuestionMarkStandsForOneCharacter) {
  touch("A1.SAV");
  touch("A12.SAV");
  EXPECT_EQ(listed("A?.SAV"), (std::vector<std::string>{"A1.SAV=A1.SAV"}));
}

TEST_F(DirectoryTest, MissingDirectoryListsNothing) {
  // The directory SAVES was not made, and that gives an empty list, the same as no match.
  EXPECT_TRUE(platform::find_files(directory_.path() + "SAVES/", "*").empty());
}

TEST_F(DirectoryTest, FindsEntryUnderItsRealSpelling) {
  std::filesystem::create_directory(directory_.path() + "saves");
  touch("Grimholt.lst");
  using platform::EntryKind;
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES", EntryKind::directory), "saves");
  // The name exists but belongs to a directory, so asking for a file finds nothing.
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES", EntryKind::regular_file), std::nullopt);
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "GRIMHOLT.LST", EntryKind::regular_file), "Grimholt.lst");
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "MISSING", EntryKind::regular_file), std::nullopt);
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "", EntryKind::directory), std::nullopt);
  // The lookup takes a single name: a path with slashes matches nothing, although saves exists.
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "SAVES/../SAVES", EntryKind::directory), std::nullopt);
}

TEST_F(DirectoryTest, ExactSpellingWinsOverOtherCases) {
  // These two calls make two files only where the file system tells case apart.
  touch("ghsave01.sav");
  touch("GHSAVE01.SAV");
  EXPECT_EQ(platform::find_entry_case_blind(directory_.path(), "GHSAVE01.SAV", platform::EntryKind::regular_file),
            "GHSAVE01.SAV");
}

TEST_F(DirectoryTest, NamesDifferingOnlyInCaseAreListedAsSpelt) {
  touch("ghsave01.sav");
  touch("GHSAVE01.SAV");
  touch("ghsave02.sav");
  // Capitals would make the two 01 files look alike, so both keep their own spelling, and the
  // lower-case one sorts last. ghsave02.sav has no such twin and is still shown in capitals.
  EXPECT_EQ(listed("GHSAVE*.SAV"), (std::vector<std::string>{"GHSAVE01.SAV=GHSAVE01.SAV", "GHSAVE02.SAV=ghsave02.sav",
                                                             "ghsave01.sav=ghsave01.sav"}));
}

TEST_F(DirectoryTest, EveryOtherCaseMatchesWithoutAnExactSpelling) {
  touch("ghsave01.sav");
  touch("GhSave01.Sav");
  using platform::EntryKind;
  // Without an exact match the variants come in byte order, capitals first; with one, it alone is
  // returned.
  EXPECT_EQ(platform::find_entries_case_blind(directory_.path(), "GHSAVE01.SAV", EntryKind::regular_file),
            (std::vector<std::string>{"GhSave01.Sav", "ghsave01.sav"}));
  EXPECT_EQ(platform::find_entries_case_blind(directory_.path(), "ghsave01.sav", EntryKind::regular_file),
            std::vector<std::string>{"ghsave01.sav"});
}

TEST_F(DirectoryTest, EntryNamesAreEveryNameInOrder) {
  for (const char* name : {"b.SAV", "A.SAV", ".hidden"}) touch(name);
  std::filesystem::create_directory(directory_.path() + "SUB");
  // Byte order puts the dot before letters and capitals before small letters, so SUB precedes
  // b.SAV.
  EXPECT_EQ(platform::entry_names(directory_.path()),
            (std::vector<std::string>{".", "..", ".hidden", "A.SAV", "SUB", "b.SAV"}));
  EXPECT_TRUE(platform::entry_names(directory_.path() + "MISSING").empty());
}

TEST_F(DirectoryTest, RealPathResolvesLinksAndDots) {
  touch("GHSAVE01.BAK");
  std::filesystem::create_directory(directory_.path() + "SUB");
  std::filesystem::create_symlink(directory_.path() + "GHSAVE01.BAK", directory_.path() + "LINK.SAV");
  // The temporary directory may itself lie behind a link, so the expected path is resolved too.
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
  // The size is that of the target, not of the link.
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
  // The working directory belongs to the whole process, so it is put back before the result is
  // compared and other tests run.
  const std::filesystem::path started_in = std::filesystem::current_path();
  EXPECT_TRUE(platform::change_directory(directory_.path()).done());
  const std::filesystem::path entered = std::filesystem::current_path();
  std::filesystem::current_path(started_in);
  EXPECT_EQ(entered, std::filesystem::canonical(directory_.path()));
}

}  // namespace
