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

TEST(GamePaths, RootDirectoryGetsNoDoubleSlash) { EXPECT_NE(data::game_paths_in("/").saves_dir.substr(0, 2), "//"); }

TEST(GamePaths, PrintFilesAreMadeInTheGameDirectory) {
  const data::GamePaths paths = data::game_paths_in("/games/grimholt");
  EXPECT_EQ(data::print_file_path(paths, "SHEET.TXT"), "/games/grimholt/SHEET.TXT");
  EXPECT_EQ(data::print_file_path(paths, "/tmp/X.TXT"), "/tmp/X.TXT");
  EXPECT_EQ(data::print_file_path(paths, ""), "");
}

TEST(GamePaths, TheGamesOwnFilesAreTheCatalogueAndEverySavedGame) {
  const fixtures::TempDir directory;
  directory.make_directory("SAVES");
  const std::string catalogue = directory.write("GRIMHOLT.LST", {1});
  const std::string first = directory.write("SAVES/GHSAVE1.SAV", {2});
  const std::string second = directory.write("SAVES/ghsave2.sav", {3});
  const std::string other = directory.write("SAVES/NOTES.TXT", {4});
  const auto identities = data::game_file_identities(data::game_paths_in(directory.path()));
  EXPECT_EQ(identities, (std::vector{*platform::file_identity(catalogue), *platform::file_identity(first),
                                     *platform::file_identity(second)}));
}

}  // namespace
