#include "platform/text_file_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "fixtures/fixtures.h"

namespace {

std::string text_of(const fixtures::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
fixtures::Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextFileOutput, CreatesTheFileWithTheTextWritten) {
  fixtures::TempDir directory;
  auto opening = platform::create_text_file(directory.path() + "SHEET.TXT", "SHEET.TXT", {});
  ASSERT_TRUE(opening.output) << opening.error_text;
  opening.output->write("Jörg\n");
  opening.output->write("\n\n");
  EXPECT_EQ(opening.output->finish(), std::nullopt);
  EXPECT_EQ(text_of(fixtures::read_file(directory.path() + "SHEET.TXT")), "Jörg\n\n\n");
}

TEST(TextFileOutput, TruncatesAnExistingFile) {
  fixtures::TempDir directory;
  const std::string path = directory.write("OLD.TXT", bytes_of("a much longer text than the new one\n"));
  auto opening = platform::create_text_file(path, "OLD.TXT", {});
  ASSERT_TRUE(opening.output) << opening.error_text;
  opening.output->write("new\n");
  EXPECT_EQ(opening.output->finish(), std::nullopt);
  EXPECT_EQ(text_of(fixtures::read_file(path)), "new\n");
}

TEST(TextFileOutput, NamesThatCannotBeCreatedGiveTheOpenErrorText) {
  fixtures::TempDir directory;
  directory.make_directory("DIR");
  EXPECT_EQ(platform::create_text_file(directory.path() + "DIR", "DIR", {}).error_text, "DIR: Is a directory\n");
  EXPECT_EQ(platform::create_text_file("", "", {}).error_text, "No such file or directory\n");
  EXPECT_EQ(platform::create_text_file(directory.path() + "NONE/X.TXT", "NONE/X.TXT", {}).error_text,
            "NONE/X.TXT: No such file or directory\n");
}

TEST(TextFileOutput, KeptFilesAreRefusedUnderAnySpellingAndLeftWhole) {
  fixtures::TempDir directory;
  const fixtures::Bytes game = {1, 2, 3, 4};
  const std::string saved_game = directory.write("GHSAVE1.SAV", game);
  const std::string catalogue = directory.write("GRIMHOLT.LST", {5, 6});
  ASSERT_EQ(::symlink(saved_game.c_str(), (directory.path() + "LINK").c_str()), 0);
  ASSERT_EQ(::link(saved_game.c_str(), (directory.path() + "HARD").c_str()), 0);
  const std::array kept = {*platform::file_identity(catalogue), *platform::file_identity(saved_game)};

  for (const std::string name : {"GHSAVE1.SAV", "./GHSAVE1.SAV", "LINK", "HARD", "GRIMHOLT.LST"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept);
    EXPECT_TRUE(opening.refused_kept_file) << name;
    EXPECT_FALSE(opening.output) << name;
  }
  EXPECT_EQ(fixtures::read_file(saved_game), game);
  EXPECT_EQ(fixtures::read_file(catalogue), (fixtures::Bytes{5, 6}));
  EXPECT_TRUE(platform::create_text_file(directory.path() + "OTHER.TXT", "OTHER.TXT", kept).output);
}

TEST(TextFileOutput, AFullDiskIsReportedWithTheFileAndTheReason) {
  auto opening = platform::create_text_file("/dev/full", "FULL.TXT", {});
  ASSERT_TRUE(opening.output) << opening.error_text;
  opening.output->write("a sheet that does not fit\n");
  opening.output->write("and more\n");
  EXPECT_EQ(opening.output->finish(), "Could not write FULL.TXT: No space left on device");
}

}  // namespace
