/*
 * Checks the functions that take a path string apart, from one table of paths and expected parts.
 * Each row goes through all six functions, so rules that differ between them, above all for dots,
 * can be compared side by side. The paths are plain strings, and the test creates no file for
 * them.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
  std::string path;
  bool has_directory;
  // Ends in its slash, and is "./" where the path has none, so a file name can be appended
  // directly.
  std::string directory;
  std::string file_name;
  std::string backup;  // with_extension(path, ".BAK")
  std::string extension;
  // Followed by extension, it gives the path back in every row.
  std::string without_extension;
};

TEST(Paths, SplitAtTheLastSlash) {
  const PathCase cases[] = {
      {"SAVES/GHSAVE01.SAV", true, "SAVES/", "GHSAVE01.SAV", "SAVES/GHSAVE01.BAK", ".SAV", "SAVES/GHSAVE01"},
      {"/tmp/game/SAVES/GHSAVE01.SAV", true, "/tmp/game/SAVES/", "GHSAVE01.SAV", "/tmp/game/SAVES/GHSAVE01.BAK", ".SAV",
       "/tmp/game/SAVES/GHSAVE01"},
      {"GHSAVE01.SAV", false, "./", "GHSAVE01.SAV", "GHSAVE01.BAK", ".SAV", "GHSAVE01"},
      {"/GHSAVE01.SAV", true, "/", "GHSAVE01.SAV", "/GHSAVE01.BAK", ".SAV", "/GHSAVE01"},
      {"SAVES//GHSAVE01.SAV", true, "SAVES//", "GHSAVE01.SAV", "SAVES//GHSAVE01.BAK", ".SAV", "SAVES//GHSAVE01"},
      {"SAVES/GHSAVE01", true, "SAVES/", "GHSAVE01", "SAVES/GHSAVE01.BAK", "", "SAVES/GHSAVE01"},
      // A dot in a directory's name is no extension of the file's.
      {"OLD.DIR/GHSAVE01", true, "OLD.DIR/", "GHSAVE01", "OLD.DIR/GHSAVE01.BAK", "", "OLD.DIR/GHSAVE01"},
      {"SAVES/A.B.SAV", true, "SAVES/", "A.B.SAV", "SAVES/A.B.BAK", ".SAV", "SAVES/A.B"},
      // A dot file's name is all name (a backup name is made from the
      // extension), though with_extension takes its dot as one.
      {"SAVES/.SAV", true, "SAVES/", ".SAV", "SAVES/.BAK", "", "SAVES/.SAV"},
      {"GHSAVE01.", false, "./", "GHSAVE01.", "GHSAVE01.BAK", ".", "GHSAVE01"},
      {"SAVES/..", true, "SAVES/", "..", "SAVES/..BAK", "", "SAVES/.."},
      {"SAVES/", true, "SAVES/", "", "SAVES/.BAK", "", "SAVES/"},
      {"", false, "./", "", ".BAK", "", ""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::has_directory(c.path), c.has_directory);
    EXPECT_EQ(platform::directory_of(c.path), c.directory);
    EXPECT_EQ(platform::file_name_of(c.path), c.file_name);
    // Replaces from the last dot of the name on, or appends where there is none: "A.B.SAV" becomes
    // "A.B.BAK", "GHSAVE01" becomes "GHSAVE01.BAK", and ".." becomes "..BAK".
    EXPECT_EQ(platform::with_extension(c.path, ".BAK"), c.backup);
    EXPECT_EQ(platform::extension_of(c.path), c.extension);
    EXPECT_EQ(platform::without_extension(c.path), c.without_extension);
  }
}

}  // namespace
