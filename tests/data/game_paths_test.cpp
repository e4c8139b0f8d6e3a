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
}

TEST(GamePaths, MissingOnesKeepTheirUpperCaseNames) {
  const fixtures::TempDir directory;
  directory.write("SAVES", {});  // a file, not the directory
  const data::GamePaths paths = data::game_paths_in(directory.path());
  EXPECT_EQ(paths.saves_dir, directory.path() + "SAVES/");
  EXPECT_EQ(paths.catalogue_path, directory.path() + "GRIMHOLT.LST");
}

TEST(GamePaths, RootDirectoryGetsNoDoubleSlash) { EXPECT_NE(data::game_paths_in("/").saves_dir.substr(0, 2), "//"); }

}  // namespace
