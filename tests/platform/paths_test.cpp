/*
 * Pins down how the path helpers cut a path into directory, file name and extension, and how two
 * parts are joined again. The splitting works on text alone: the paths in the table need not
 * exist. One table feeds all five splitting functions, so their answers for a path are checked
 * against each other as well.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In the table, without_extension plus extension gives the path back. So does directory plus
// file_name, except where has_directory is false: there the directory is "./", which the path
// itself did not contain.
struct PathCase {
  std::string path;
  bool has_directory;
  std::string directory;
  std::string file_name;
  std::string extension;
  std::string without_extension;
};

TEST(Paths, SplitAtTheLastSlash) {
  const PathCase cases[] = {
      {"SAVES/GHSAVE01.SAV", true, "SAVES/", "GHSAVE01.SAV", ".SAV", "SAVES/GHSAVE01"},
      {"/tmp/game/SAVES/GHSAVE01.SAV", true, "/tmp/game/SAVES/", "GHSAVE01.SAV", ".SAV",
       "/tmp/game/SAVES/GHSAVE01"},
      {"GHSAVE01.SAV", false, "./", "GHSAVE01.SAV", ".SAV", "GHSAVE01"},
      {"/GHSAVE01.SAV", true, "/", "GHSAVE01.SAV", ".SAV", "/GHSAVE01"},
      {"SAVES//GHSAVE01.SAV", true, "SAVES//", "GHSAVE01.SAV", ".SAV", "SAVES//GHSAVE01"},
      {"SAVES/GHSAVE01", true, "SAVES/", "GHSAVE01", "", "SAVES/GHSAVE01"},
      // A dot in a directory's name is no extension of the file's.
      {"OLD.DIR/GHSAVE01", true, "OLD.DIR/", "GHSAVE01", "", "OLD.DIR/GHSAVE01"},
      {"SAVES/A.B.SAV", true, "SAVES/", "A.B.SAV", ".SAV", "SAVES/A.B"},
      // A dot file's name is all name.
      {"SAVES/.SAV", true, "SAVES/", ".SAV", "", "SAVES/.SAV"},
      {"GHSAVE01.", false, "./", "GHSAVE01.", ".", "GHSAVE01"},
      {"SAVES/..", true, "SAVES/", "..", "", "SAVES/.."},
      {"SAVES/", true, "SAVES/", "", "", "SAVES/"},
      {"", false, "./", "", "", ""},
  };
  // EXPECT rather than ASSERT, so one wrong part does not hide the others; the trace names the
  // path at fault.
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::has_directory(c.path), c.has_directory);
    EXPECT_EQ(platform::directory_of(c.path), c.directory);
    EXPECT_EQ(platform::file_name_of(c.path), c.file_name);
    EXPECT_EQ(platform::extension_of(c.path), c.extension);
    EXPECT_EQ(platform::without_extension(c.path), c.without_extension);
  }
}

// A slash is added only where the directory lacks one: "SAVES" gains it, "/tmp/game/" and "/" keep
// the one they have.
TEST(Paths, AJoinedPathHasOneSlashBetween) {
  EXPECT_EQ(platform::joined_path("SAVES", "GHSAVE01.SAV"), "SAVES/GHSAVE01.SAV");
  EXPECT_EQ(platform::joined_path("/tmp/game/", "SAVES"), "/tmp/game/SAVES");
  EXPECT_EQ(platform::joined_path("/", "tmp"), "/tmp");
  // No directory: the current one, never the root.
  EXPECT_EQ(platform::joined_path("", "GHSAVE01.SAV"), "GHSAVE01.SAV");
}

}  // namespace
