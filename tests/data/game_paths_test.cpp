/*
 * Tests how the game's directory is turned into the paths the program uses, and which files count
 * as the game's own. `game_paths_in` looks for the saves directory and the catalogue in any letter
 * case and falls back to upper-case names; `print_file_path` and `game_files` build on its result.
 * Directory paths come back ending in a single '/'.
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
  // An ordinary file of that name leads to the same result as having no such entry. The path is
  // passed with its '/' this time, and none is doubled.
  directory.write("SAVES", {});  // a file, not the directory
  const data::GamePaths paths = data::game_paths_in(directory.path());
  EXPECT_EQ(paths.saves_dir, directory.path() + "SAVES/");
  EXPECT_EQ(paths.catalogue_path, directory.path() + "GRIMHOLT.LST");
}

TEST(GamePaths, RootDirectoryGetsNoDoubleSlash) { EXPECT_NE(data::game_paths_in("/").saves_dir.substr(0, 2), "//"); }

TEST(GamePaths, PrintFilesAreMadeInTheGameDirectory) {
  const data::GamePaths paths = data::game_paths_in("/games/grimholt");
  EXPECT_EQ(data::print_file_path(paths, "SHEET.TXT"), "/games/grimholt/SHEET.TXT");
  // An absolute name is kept as it is, and an empty one stays empty instead of becoming the
  // directory's own path.
  EXPECT_EQ(data::print_file_path(paths, "/tmp/X.TXT"), "/tmp/X.TXT");
  EXPECT_EQ(data::print_file_path(paths, ""), "");
}

TEST(GamePaths, TheGamesOwnFilesAreTheCatalogueEverySavedGameItsBackupAndItsJournal) {
  const fixtures::TempDir directory;
  directory.make_directory("SAVES");
  const std::string catalogue = directory.write("grimholt.lst", {1});
  const std::string first = directory.write("SAVES/GHSAVE1.SAV", {2});
  const std::string first_backup = directory.write("SAVES/GHSAVE1.BAK", {2});
  const std::string second = directory.write("SAVES/ghsave2.sav", {3});
  const std::string second_journal = directory.write("SAVES/.ghsave2.sav.journal", {5});
  // Lies in the saves directory but belongs to no game, so it must be absent from the files kept.
  directory.write("SAVES/NOTES.TXT", {4});
  const platform::KeptFiles kept = data::game_files(data::game_paths_in(directory.path()));
  // These are vectors, so order counts: the catalogue first, then each save followed by its backup
  // or journal. Only files that exist have an identity to list.
  EXPECT_EQ(kept.files, (std::vector{*platform::file_identity(catalogue), *platform::file_identity(first),
                                     *platform::file_identity(first_backup), *platform::file_identity(second),
                                     *platform::file_identity(second_journal)}));
  ASSERT_EQ(kept.names.size(), 2u);
  EXPECT_EQ(kept.names[0].directory, *platform::file_identity(directory.path()));
  EXPECT_EQ(kept.names[0].names, std::vector<std::string>{"GRIMHOLT.LST"});
  EXPECT_EQ(kept.names[1].directory, *platform::file_identity(directory.path() + "SAVES"));
  std::vector<std::string> saves_names;
  // Names are reserved in upper case whether or not the files exist: the save, its .BAK, .B01 to
  // .B09 and the journal, 12 for each game and 24 here. A file made later under one of them is
  // thus covered too.
  for (const std::string game : {"GHSAVE1", "GHSAVE2"}) {
    saves_names.push_back(game + ".SAV");
    saves_names.push_back(game + ".BAK");
    for (int number = 1; number <= 9; ++number) saves_names.push_back(game + ".B0" + std::to_string(number));
    saves_names.push_back("." + game + ".SAV.JOURNAL");
  }
  EXPECT_EQ(kept.names[1].names, saves_names);
}

}  // namespace
