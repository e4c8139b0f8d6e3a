#include "platform/text_file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>

#include "fixtures/fixtures.h"
#include "support/outcome_text.h"

namespace {

std::string text_of(const fixtures::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
fixtures::Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextFileOutput, CreatesTheFileWithTheTextWritten) {
  fixtures::TempDir directory;
  auto opening = platform::create_text_file(directory.path() + "SHEET.TXT", "SHEET.TXT", {});
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("Jörg\n");
  opening.value()->write("\n\n");
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "done");
  EXPECT_EQ(text_of(fixtures::read_file(directory.path() + "SHEET.TXT")), "Jörg\n\n\n");
}

TEST(TextFileOutput, TruncatesAnExistingFile) {
  fixtures::TempDir directory;
  const std::string path = directory.write("OLD.TXT", bytes_of("a much longer text than the new one\n"));
  auto opening = platform::create_text_file(path, "OLD.TXT", {});
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("new\n");
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "done");
  EXPECT_EQ(text_of(fixtures::read_file(path)), "new\n");
}

TEST(TextFileOutput, NamesThatCannotBeCreatedGiveTheOpenErrorText) {
  fixtures::TempDir directory;
  directory.make_directory("DIR");
  EXPECT_EQ(platform::create_text_file(directory.path() + "DIR", "DIR", {}).refusal(),
            (platform::Refusal{"DIR: Is a directory\n", EISDIR}));
  EXPECT_EQ(platform::create_text_file("", "", {}).refusal(),
            (platform::Refusal{"No such file or directory\n", ENOENT}));
  EXPECT_EQ(platform::create_text_file(directory.path() + "NONE/X.TXT", "NONE/X.TXT", {}).refusal().message,
            "NONE/X.TXT: No such file or directory\n");
  // Nobody reads this FIFO: waiting for a reader would hang the editor.
  ASSERT_EQ(::mkfifo((directory.path() + "PIPE").c_str(), 0600), 0);
  EXPECT_EQ(platform::create_text_file(directory.path() + "PIPE", "PIPE", {}).refusal().message,
            "PIPE: No such device or address\n");
}

TEST(TextFileOutput, KeptFilesAreRefusedUnderAnySpellingAndLeftWhole) {
  fixtures::TempDir directory;
  const fixtures::Bytes game = {1, 2, 3, 4};
  const std::string saved_game = directory.write("GHSAVE1.SAV", game);
  const std::string catalogue = directory.write("GRIMHOLT.LST", {5, 6});
  ASSERT_EQ(::symlink(saved_game.c_str(), (directory.path() + "LINK").c_str()), 0);
  ASSERT_EQ(::link(saved_game.c_str(), (directory.path() + "HARD").c_str()), 0);
  const platform::KeptFiles kept{.files = {*platform::file_identity(catalogue), *platform::file_identity(saved_game)}};

  for (const std::string name : {"GHSAVE1.SAV", "./GHSAVE1.SAV", "LINK", "HARD", "GRIMHOLT.LST"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(saved_game), game);
  EXPECT_EQ(fixtures::read_file(catalogue), (fixtures::Bytes{5, 6}));
  EXPECT_TRUE(platform::create_text_file(directory.path() + "OTHER.TXT", "OTHER.TXT", kept));
}

TEST(TextFileOutput, KeptNamesAreRefusedInTheirDirectoryWithoutRegardToCaseAndNothingIsCreated) {
  fixtures::TempDir directory;
  directory.write("GRIMHOLT.LST", {5, 6});
  directory.make_directory("SAVES");
  directory.make_directory("OTHER");
  ASSERT_EQ(::symlink("SAVES", (directory.path() + "S").c_str()), 0);
  const platform::KeptFiles kept{
      .names = {{*platform::file_identity(directory.path()), {"GRIMHOLT.LST"}},
                {*platform::file_identity(directory.path() + "SAVES"), {"GHSAVE1.SAV", "GHSAVE1.BAK"}}}};

  for (const std::string name : {"grimholt.lst", "Grimholt.Lst", "./grimholt.lst", "SAVES/../grimholt.lst",
                                 "SAVES/ghsave1.sav", "S/GHSAVE1.SAV", "S/ghsave1.bak"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(directory.path() + "GRIMHOLT.LST"), (fixtures::Bytes{5, 6}));
  EXPECT_TRUE(std::filesystem::is_empty(directory.path() + "SAVES"));
  // The same names elsewhere are anybody's.
  for (const std::string name : {"OTHER/grimholt.lst", "OTHER/GHSAVE1.SAV", "GHSAVE1.SAV", "SAVES/GRIMHOLT.LST"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept);
    EXPECT_TRUE(opening) << name;
  }
}

TEST(TextFileOutput, AFullDiskIsReportedWithTheFileAndTheReason) {
  auto opening = platform::create_text_file("/dev/full", "FULL.TXT", {});
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("a sheet that does not fit\n");
  opening.value()->write("and more\n");
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "Could not write FULL.TXT: No space left on device");
}

}  // namespace
