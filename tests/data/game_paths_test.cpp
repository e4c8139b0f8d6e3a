/*
 * Checks how the saves folder and the catalogue are found from a game directory, how the path of a
 * print file is joined to that directory, and which files count as the game's own. The lookups run
 * in temporary directories on disk, so the case of a name and the kind of an entry come from the
 * file system. The resulting paths are then turned into identities, names and a name test for the
 * kept files.
 */
#include "data/game_paths.h"

#include <gtest/gtest.h>

#include "fixtures/fixtures.h"

namespace {

TEST(GamePaths, FindsSavesAndCatalogueWithoutRegardToCase) {
  const fixtures::TempDir directory;
  directory.make_directory("Saves");
  directory.write("grimholt.lst", {0, 0, 0});
  std::string current = directory.path();
  current.pop_back();  // as getcwd gives it, without the '/'
  const data::GamePaths paths = data::game_paths_in(current);
  EXPECT_EQ(paths.saves_dir, directory.path() + "Saves/");
  EXPECT_EQ(paths.catalogue_path, directory.path() + "grimholt.lst");
  EXPECT_EQ(paths.game_directory, directory.path());
}

TEST(GamePaths, MissingOnesKeepTheirUpperCaseNames) {
  const fixtures::TempDir directory;
  directory.write("SAVES", {});  // a file, not the directory
  const data::GamePaths paths = data::game_paths_in(directory.path());
  EXPECT_EQ(paths.saves_dir, directory.path() + "SAVES/");
  EXPECT_EQ(paths.catalogue_path, directory.path() + "GRIMHOLT.LST");
}

// Joining "/" and "/SAVES/" without a look at the last character would give "//SAVES/".
TEST(GamePaths, RootDirectoryGetsNoDoubleSlash) { EXPECT_NE(data::game_paths_in("/").saves_dir.substr(0, 2), "//"); }

TEST(GamePaths, PrintFilesAreMadeInTheGameDirectory) {
  const data::GamePaths paths = data::game_paths_in("/games/grimholt");
  EXPECT_EQ(data::print_file_path(paths, "SHEET.TXT"), "/games/grimholt/SHEET.TXT");
  // An absolute path is taken as it is, and an empty one stays empty instead of becoming the
  // directory itself.
  EXPECT_EQ(data::print_file_path(paths, "/tmp/X.TXT"), "/tmp/X.TXT");
  EXPECT_EQ(data::print_file_path(paths, ""), "");
}

// Told without a look at the saves: the catalogue by identity and name, the
// saves folder by identity, its files by the form of their names.
TEST(GamePaths, TheGamesOwnFilesAreTheCatalogueAndTheSavesFolder) {
  const fixtures::TempDir directory;
  directory.make_directory("SAVES");
  const std::string catalogue = directory.write("grimholt.lst", {1});
  const platform::KeptFiles kept = data::game_files(data::game_paths_in(directory.path()));
  EXPECT_EQ(kept.files, std::vector{*platform::file_identity(catalogue)});
  ASSERT_EQ(kept.names.size(), 1u);
  EXPECT_EQ(kept.names[0].directory, *platform::file_identity(directory.path()));
  EXPECT_EQ(kept.names[0].names, std::vector<std::string>{"GRIMHOLT.LST"});
  ASSERT_EQ(kept.folders.size(), 1u);
  EXPECT_EQ(kept.folders[0].identity, *platform::file_identity(directory.path() + "SAVES"));
  EXPECT_EQ(kept.folders[0].path, directory.path() + "SAVES/");
  EXPECT_EQ(kept.folders[0].own_name, &data::is_game_file_name);
}

TEST(GamePaths, TheGamesFileNamesAreItsSavesTheirBackupsAndTheirJournals) {
  for (const char* name : {"GHSAVE1.SAV", "ghsave2.sav", "GHSAVE.SAV", "GHSAVE1.BAK", "ghsave1.bak", "GhSave1.b05",
                           "GHSAVE1.B09", ".GHSAVE1.SAV.journal", ".ghsave2.sav.journal.new"}) {
    EXPECT_TRUE(data::is_game_file_name(name)) << name;
  }
  // Near misses of the accepted forms: the numbered backups run from B01 to B09, so B00 and B10
  // fall just outside, and a journal counts only if the name inside it is that of a save.
  for (const char* name : {"NOTES.TXT", "GHSAVE1.B10", "GHSAVE1.B00", "GHSAVE123.BAK", "OTHER.BAK", ".NOTES.journal",
                           "GHSAVE1.SAV.BAK", "GRIMHOLT.LST"}) {
    EXPECT_FALSE(data::is_game_file_name(name)) << name;
  }
}

}  // namespace
