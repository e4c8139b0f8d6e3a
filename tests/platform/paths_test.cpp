#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
  std::string path;
  bool has_directory;
  std::string directory;
  std::string file_name;
  std::string backup;  // with_extension(path, ".BAK")
};

TEST(Paths, SplitAtTheLastSlash) {
  const PathCase cases[] = {
      {"SAVES/GHSAVE01.SAV", true, "SAVES/", "GHSAVE01.SAV", "SAVES/GHSAVE01.BAK"},
      {"/tmp/game/SAVES/GHSAVE01.SAV", true, "/tmp/game/SAVES/", "GHSAVE01.SAV", "/tmp/game/SAVES/GHSAVE01.BAK"},
      {"GHSAVE01.SAV", false, "./", "GHSAVE01.SAV", "GHSAVE01.BAK"},
      {"/GHSAVE01.SAV", true, "/", "GHSAVE01.SAV", "/GHSAVE01.BAK"},
      {"SAVES//GHSAVE01.SAV", true, "SAVES//", "GHSAVE01.SAV", "SAVES//GHSAVE01.BAK"},
      {"SAVES/GHSAVE01", true, "SAVES/", "GHSAVE01", "SAVES/GHSAVE01.BAK"},
      // A dot in a directory's name is no extension of the file's.
      {"OLD.DIR/GHSAVE01", true, "OLD.DIR/", "GHSAVE01", "OLD.DIR/GHSAVE01.BAK"},
      {"SAVES/A.B.SAV", true, "SAVES/", "A.B.SAV", "SAVES/A.B.BAK"},
      {"SAVES/.SAV", true, "SAVES/", ".SAV", "SAVES/.BAK"},
      {"GHSAVE01.", false, "./", "GHSAVE01.", "GHSAVE01.BAK"},
      {"SAVES/", true, "SAVES/", "", "SAVES/.BAK"},
      {"", false, "./", "", ".BAK"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::has_directory(c.path), c.has_directory);
    EXPECT_EQ(platform::directory_of(c.path), c.directory);
    EXPECT_EQ(platform::file_name_of(c.path), c.file_name);
    EXPECT_EQ(platform::with_extension(c.path, ".BAK"), c.backup);
  }
}

}  // namespace
