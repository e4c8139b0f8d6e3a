/*
 * Checks how a folder is read by pattern into pairs of a listed name and the real name on disk. A
 * listed name is the real one in capitals, unless another file differs from it only in case; then
 * both are listed as spelt. The order follows the listed names, so such twins can move, and a
 * limit on the number of files must cut the list only after that is taken into account. Fixed
 * cases check single rules, and a run over many generated names compares limited reads with an
 * unlimited one.
 */
#include "platform/folder_read.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"

namespace {

class FolderReadTest : public testing::Test {
 protected:
  void touch(const std::string& name) { std::ofstream(directory_.path() + name) << "x"; }

  // Joins both names as listed=real, so one comparison checks names, pairing and order. SIZE_MAX
  // as the room means nothing is cut off.
  std::vector<std::string> listed(std::string_view pattern) {
    std::vector<std::string> names;
    for (const auto& found : platform::read_folder(directory_.path(), pattern, SIZE_MAX).files) {
      names.push_back(found.listed_name + "=" + found.real_name);
    }
    return names;
  }

  fixtures::TempDir directory_;
};

TEST_F(FolderReadTest, MatchesWithoutRegardToCaseInNameOrder) {
  for (const char* name : {"GHSAVE02.SAV", "ghsave01.sav", "GhSave10.Sav", "GHSAVE.SAV", "OTHER.SAV", "GHSAVE03.BAK"}) {
    touch(name);
  }
  // The star also matches nothing, as in GHSAVE.SAV, which comes first because the dot sorts
  // before digits. Sorting by real name would have put ghsave01.sav last.
  EXPECT_EQ(listed("GHSAVE*.SAV"),
            (std::vector<std::string>{"GHSAVE.SAV=GHSAVE.SAV", "GHSAVE01.SAV=ghsave01.sav", "GHSAVE02.SAV=GHSAVE02.SAV",
                                      "GHSAVE10.SAV=GhSave10.Sav"}));
}

TEST_F(FolderReadTest, ListsOnlyVisibleRegularFilesWithShortNames) {
  touch("GHSAVE01.SAV");
  touch(".GHSAVE02.SAV");
  touch("GHSAVE003.SAV");  // 13 characters
  std::filesystem::create_directory(directory_.path() + "GHSAVE04.SAV");
  // A link counts as what it leads to: this one is listed under its own name, while the next, to a
  // directory, is left out.
  std::filesystem::create_symlink(directory_.path() + "GHSAVE01.SAV", directory_.path() + "GHSAVE05.SAV");
  std::filesystem::create_symlink(directory_.path() + "GHSAVE04.SAV", directory_.path() + "GHSAVE06.SAV");
  EXPECT_EQ(listed("*.SAV"), (std::vector<std::string>{"GHSAVE01.SAV=GHSAVE01.SAV", "GHSAVE05.SAV=GHSAVE05.SAV"}));
}

TEST_F(FolderReadTest, QuestionMarkStandsForOneCharacter) {
  touch("A1.SAV");
  touch("A12.SAV");
  EXPECT_EQ(listed("A?.SAV"), (std::vector<std::string>{"A1.SAV=A1.SAV"}));
}

TEST_F(FolderReadTest, MissingDirectoryListsNothing) {
  EXPECT_TRUE(platform::read_folder(directory_.path() + "SAVES/", "*", SIZE_MAX).files.empty());
}

TEST_F(FolderReadTest, NamesDifferingOnlyInCaseAreListedAsSpelt) {
  touch("ghsave01.sav");
  touch("GHSAVE01.SAV");
  touch("ghsave02.sav");
  // In capitals the first two files would both be GHSAVE01.SAV and could not be told apart, so
  // they keep their spelling. ghsave02.sav has no twin and is still capitalised, which puts it
  // ahead of ghsave01.sav.
  EXPECT_EQ(listed("GHSAVE*.SAV"), (std::vector<std::string>{"GHSAVE01.SAV=GHSAVE01.SAV", "GHSAVE02.SAV=ghsave02.sav",
                                                             "ghsave01.sav=ghsave01.sav"}));
}

struct RoomCase {
  const char* what;
  std::vector<const char*> names;
  std::size_t room;
  std::vector<std::string> expected;
  // GoogleTest finds this by argument lookup and shows the case's description instead of its raw
  // bytes.
  friend void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.what; }
};

class FolderRoom : public testing::TestWithParam<RoomCase> {};

// Only the first names in listed order are kept, and they are the same as
// in a listing of the whole folder: names that differ only in case are
// listed as spelt, which moves them behind the capitals.
TEST_P(FolderRoom, KeepsTheFirstNamesOfTheWholeListing) {
  const RoomCase& c = GetParam();
  const fixtures::TempDir directory;
  for (const char* name : c.names) directory.write(name, {1});
  const platform::FolderEntries kept = platform::read_folder(directory.path(), "GHSAVE*.SAV", c.room);
  std::vector<std::string> names;
  for (const auto& found : kept.files) names.push_back(found.listed_name + "=" + found.real_name);
  EXPECT_EQ(names, c.expected);
  // Holds because every name in the cases matches the pattern; with no room, one file is already
  // more than fits.
  EXPECT_EQ(kept.more_files, c.names.size() > c.room);
}

// In the edge case, capitals alone would give the order 1, 2, 2, 3, and a room of 2 would seem to
// end at the twins. But gHSAVE2.SAV and ghsave2.sav are listed as spelt and sort behind every
// capital G, so GHSAVE3.SAV takes the second place. A reader that drops GHSAVE3.SAV as soon as two
// smaller names are seen fails here.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderRoom,
    testing::Values(
        RoomCase{"no twins",
                 {"GHSAVE3.SAV", "ghsave1.sav", "GHSAVE4.SAV", "GHSAVE2.SAV"},
                 2,
                 {"GHSAVE1.SAV=ghsave1.sav", "GHSAVE2.SAV=GHSAVE2.SAV"}},
        RoomCase{
            "room for all", {"GHSAVE2.SAV", "GHSAVE1.SAV"}, 5, {"GHSAVE1.SAV=GHSAVE1.SAV", "GHSAVE2.SAV=GHSAVE2.SAV"}},
        RoomCase{"no room", {"GHSAVE1.SAV"}, 0, {}},
        RoomCase{"twins among the first move behind",
                 {"GHSAVE1.SAV", "ghsave1.sav", "GHSAVE2.SAV", "GHSAVE3.SAV"},
                 3,
                 {"GHSAVE1.SAV=GHSAVE1.SAV", "GHSAVE2.SAV=GHSAVE2.SAV", "GHSAVE3.SAV=GHSAVE3.SAV"}},
        RoomCase{"a twin at the edge",
                 {"GHSAVE3.SAV", "gHSAVE2.SAV", "ghsave2.sav", "GHSAVE1.SAV"},
                 2,
                 {"GHSAVE1.SAV=GHSAVE1.SAV", "GHSAVE3.SAV=GHSAVE3.SAV"}},
        RoomCase{"twins left out", {"GHSAVE9.SAV", "ghsave9.sav", "GHSAVE1.SAV"}, 1, {"GHSAVE1.SAV=GHSAVE1.SAV"}},
        RoomCase{"twins reach the list when room is left",
                 {"GHSAVE1.SAV", "ghsave1.sav", "GHSAVE2.SAV"},
                 3,
                 {"GHSAVE1.SAV=GHSAVE1.SAV", "GHSAVE2.SAV=GHSAVE2.SAV", "ghsave1.sav=ghsave1.sav"}}));

TEST_F(FolderReadTest, TheSameReadHandsBackTheHiddenNamesAsked) {
  for (const char* name : {"GHSAVE1.SAV", ".b.keep", ".a.keep", ".other", "c.keep"}) touch(name);
  const auto ends_in_keep = [](std::string_view name) { return name.ends_with(".keep"); };
  const platform::FolderEntries read = platform::read_folder(directory_.path(), "*", 10, ends_in_keep);
  // The names come back sorted, though .b.keep was made first; .other fails the filter and appears
  // in neither list.
  EXPECT_EQ(read.hidden_names, (std::vector<std::string>{".a.keep", ".b.keep"}));
  ASSERT_EQ(read.files.size(), 2U);
  EXPECT_EQ(read.files[0].real_name, "c.keep") << "a name that is not hidden is listed, not kept aside";
}
// Folders of many names, some differing only in case, in the order the file
// system keeps them: what is kept is always the start of the whole listing.
TEST(FolderRead, AFullListKeepsTheStartOfTheWholeListing) {
  // Two letters out of eight give at most 64 names, many of them twins, since a and A, b and B, z
  // and Z differ only in case.
  const std::string letters = "0aAbB1zZ";
  for (unsigned seed = 1; seed <= 5; ++seed) {
    const fixtures::TempDir directory;
    unsigned noise = seed;
    // A name drawn again is the same file, so fewer than 150 files result; they must still
    // outnumber the largest room, 40, for the checks below to hold.
    for (int i = 0; i < 150; ++i) {
      std::string name = "GHSAVE";
      for (int k = 0; k < 2; ++k) {
        noise = noise * 1103515245u + 12345u;
        // The upper bits are used because the lowest three bits of this generator repeat every
        // eight draws. The fixed seeds give the same names on every run.
        name += letters[(noise >> 16) % letters.size()];
      }
      directory.write(name + ".SAV", {1});
    }
    const platform::FolderEntries whole = platform::read_folder(directory.path(), "GHSAVE*.SAV", SIZE_MAX);
    for (const std::size_t room : {std::size_t{1}, std::size_t{10}, std::size_t{40}}) {
      const platform::FolderEntries kept = platform::read_folder(directory.path(), "GHSAVE*.SAV", room);
      // Stops the test here on a short list, since the loop below indexes up to room.
      ASSERT_EQ(kept.files.size(), room);
      EXPECT_TRUE(kept.more_files);
      for (std::size_t i = 0; i < room; ++i) {
        EXPECT_EQ(kept.files[i].listed_name, whole.files[i].listed_name) << "seed " << seed << ", room " << room;
        EXPECT_EQ(kept.files[i].real_name, whole.files[i].real_name);
      }
    }
  }
}

}  // namespace
