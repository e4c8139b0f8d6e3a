/*
 * Exercises platform::create_text_file against real files in a temporary directory, and two device
 * files. A call yields either an open output, which takes text through write and reports the
 * result through finish, or a refusal with a message. The refusals depend on what already stands
 * at the path, on the keep or replace choice, and on KeptFiles, which protects by file identity,
 * by folder, or by name within a directory. Tests of refusals also read the files back or list the
 * folders, since a correct message alone would not show that nothing was touched.
 */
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

// With keep, an existing regular file is refused; with replace, its text gives way to the new one.
// Neither lifts the protection of KeptFiles.
constexpr auto keep = platform::ExistingFile::keep;
constexpr auto replace = platform::ExistingFile::replace;

// Both copy byte for byte, with no change of encoding or line ends, so comparisons are exact.
std::string text_of(const fixtures::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
fixtures::Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextFileOutput, CreatesTheFileWithTheTextWritten) {
  fixtures::TempDir directory;
  // The first argument is the path opened, the second the name used in messages; the empty braces
  // mean no file is protected.
  auto opening = platform::create_text_file(directory.path() + "SHEET.TXT", "SHEET.TXT", {}, keep);
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("Jörg\n");
  opening.value()->write("\n\n");
  // The file is read back only after finish, which is where the outcome of the writes is reported.
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "done");
  EXPECT_EQ(text_of(fixtures::read_file(directory.path() + "SHEET.TXT")), "Jörg\n\n\n");
}

// Asked first: kept, it is refused with EEXIST and left whole; replaced,
// it holds the new text only.
TEST(TextFileOutput, AnExistingFileIsKeptOrReplacedAsAsked) {
  fixtures::TempDir directory;
  // Longer than its replacement on purpose: if the old file were overwritten without being cut to
  // length, its tail would show up in the last comparison.
  const std::string old_text = "a much longer text than the new one\n";
  const std::string path = directory.write("OLD.TXT", bytes_of(old_text));
  EXPECT_EQ(platform::create_text_file(path, "OLD.TXT", {}, keep).refusal(),
            (platform::Refusal{"OLD.TXT exists", EEXIST}));
  EXPECT_EQ(text_of(fixtures::read_file(path)), old_text);
  auto opening = platform::create_text_file(path, "OLD.TXT", {}, replace);
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("new\n");
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "done");
  EXPECT_EQ(text_of(fixtures::read_file(path)), "new\n");
  // A device has nothing to lose, so nothing to ask.
  EXPECT_TRUE(platform::create_text_file("/dev/null", "/dev/null", {}, keep));
}

TEST(TextFileOutput, NamesThatCannotBeCreatedGiveTheOpenErrorText) {
  fixtures::TempDir directory;
  directory.make_directory("DIR");
  // The directory is reported by the open error even with keep, not as a file that exists.
  EXPECT_EQ(platform::create_text_file(directory.path() + "DIR", "DIR", {}, keep).refusal(),
            (platform::Refusal{"DIR: Is a directory\n", EISDIR}));
  // No system call failed here, so the refusal carries a message without an error number.
  EXPECT_EQ(platform::create_text_file("", "", {}, keep).refusal(), (platform::Refusal{"No file name given."}));
  EXPECT_EQ(platform::create_text_file(directory.path() + "NONE/X.TXT", "NONE/X.TXT", {}, keep).refusal().message,
            "NONE/X.TXT: No such file or directory\n");
  // Nobody reads this FIFO: waiting for a reader would hang the editor.
  ASSERT_EQ(::mkfifo((directory.path() + "PIPE").c_str(), 0600), 0);
  // This is the text of ENXIO, which a non-blocking open for writing gives on a FIFO without a
  // reader.
  EXPECT_EQ(platform::create_text_file(directory.path() + "PIPE", "PIPE", {}, keep).refusal().message,
            "PIPE: No such device or address\n");
}

// Protection goes by file identity, so "./GHSAVE1.SAV" and the hard link are recognised without
// comparing names. The symbolic link to the same save is refused too, but with the message for
// links.
TEST(TextFileOutput, KeptFilesAreRefusedUnderAnySpellingAndLeftWhole) {
  fixtures::TempDir directory;
  const fixtures::Bytes game = {1, 2, 3, 4};
  const std::string saved_game = directory.write("GHSAVE1.SAV", game);
  const std::string catalogue = directory.write("GRIMHOLT.LST", {5, 6});
  ASSERT_EQ(::symlink(saved_game.c_str(), (directory.path() + "LINK").c_str()), 0);
  ASSERT_EQ(::link(saved_game.c_str(), (directory.path() + "HARD").c_str()), 0);
  // file_identity returns something that may be empty; dereferencing it is valid here because both
  // files have just been written.
  const platform::KeptFiles kept{.files = {*platform::file_identity(catalogue), *platform::file_identity(saved_game)}};

  for (const std::string name : {"GHSAVE1.SAV", "./GHSAVE1.SAV", "HARD", "GRIMHOLT.LST"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept, keep);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(saved_game), game);
  EXPECT_EQ(fixtures::read_file(catalogue), (fixtures::Bytes{5, 6}));
  // The list protects the files in it, not the directory they stand in, so a new name beside them
  // is allowed.
  EXPECT_TRUE(platform::create_text_file(directory.path() + "OTHER.TXT", "OTHER.TXT", kept, keep));
  EXPECT_EQ(platform::create_text_file(directory.path() + "LINK", "LINK", kept, replace).refusal().message,
            "LINK is a symbolic link - not printed to");
}

// Where a link leads is not the name that was checked: a dangling one would
// make a file the next scan lists as a saved game, another a case twin.
TEST(TextFileOutput, ALastPartThatIsALinkIsRefusedWhereverItLeads) {
  fixtures::TempDir directory;
  const std::string saves = directory.make_directory("SAVES");
  const std::string game = directory.write("SAVES/GHSAVE1.SAV", {1, 2, 3});
  const std::string notes = directory.write("NOTES.TXT", bytes_of("mine\n"));
  // Targets cover a name that does not exist in SAVES, one differing from a save only in case, an
  // ordinary file, a path through a missing folder, and a directory.
  const struct {
    const char* link;
    std::string target;
  } cases[] = {
      {"D7", saves + "GHSAVE7.SAV"},
      {"D1", saves + "ghsave1.sav"},
      {"N", notes},
      {"GONE", directory.path() + "NOWHERE/X.TXT"},
      {"DIR", saves},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::symlink(c.target.c_str(), (directory.path() + c.link).c_str()), 0);
    // Replace must give the same answer as keep: agreeing to overwrite a file is no agreement to
    // follow a link.
    for (const platform::ExistingFile existing : {keep, replace}) {
      EXPECT_EQ(platform::create_text_file(directory.path() + c.link, c.link, {}, existing).refusal().message,
                std::string(c.link) + " is a symbolic link - not printed to");
    }
  }
  EXPECT_EQ(text_of(fixtures::read_file(notes)), "mine\n");
  EXPECT_EQ(fixtures::read_file(game), (fixtures::Bytes{1, 2, 3}));
  // Still one entry, GHSAVE1.SAV. Had D7 or D1 been followed, the dangling target would have been
  // created and counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 1);
}

// However the saves folder is reached, nothing is made in it.
TEST(TextFileOutput, NothingIsMadeInAKeptFolder) {
  fixtures::TempDir directory;
  const std::string saves = directory.make_directory("SAVES");
  directory.make_directory("OTHER");
  ASSERT_EQ(::symlink("SAVES", (directory.path() + "S").c_str()), 0);
  // Tells which names in the folder count as saves. It changes the message, not the refusal:
  // NOTES.TXT is turned away for being in the folder, GHSAVE7.SAV as one of the game's files.
  const auto games = [](std::string_view name) { return name.ends_with(".SAV"); };
  const platform::KeptFiles kept{.folders = {{*platform::file_identity(saves), saves, games}}};
  // "S/" has no file name after the slash, and is still answered as a place in the saves folder.
  for (const std::string name : {"SAVES/NOTES.TXT", "S/NOTES.TXT", "S/"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept, replace);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is in the game's saves folder - not printed there");
  }
  // The detour through OTHER/.. reaches SAVES by a spelling that shares no prefix with the kept
  // path, so comparing path text would miss it.
  const std::string game = "OTHER/../SAVES/GHSAVE7.SAV";
  EXPECT_EQ(platform::create_text_file(directory.path() + game, game, kept, replace).refusal().message,
            game + " is one of the game's own files - not printed over");
  EXPECT_TRUE(std::filesystem::is_empty(saves));
  EXPECT_TRUE(platform::create_text_file(directory.path() + "OTHER/NOTES.TXT", "OTHER/NOTES.TXT", kept, keep));
}

// A second name elsewhere of a file in the saves folder, whatever the file,
// leads into the folder as surely as its own name.
TEST(TextFileOutput, ASecondNameOfAFileInAKeptFolderIsRefusedAndLeftWhole) {
  fixtures::TempDir directory;
  const std::string saves = directory.make_directory("SAVES");
  const std::string game = directory.write("SAVES/GHSAVE1.SAV", {1, 2, 3});
  const std::string notes = directory.write("SAVES/NOTES.TXT", {4});
  ASSERT_EQ(::link(game.c_str(), (directory.path() + "HARD").c_str()), 0);
  ASSERT_EQ(::link(notes.c_str(), (directory.path() + "ALSO").c_str()), 0);
  const std::string mine = directory.write("MINE.TXT", {5});
  ASSERT_EQ(::link(mine.c_str(), (directory.path() + "MINE2.TXT").c_str()), 0);
  // No function for names is given here, yet both hard links are refused as the game's own files.
  const platform::KeptFiles kept{.folders = {{*platform::file_identity(saves), saves}}};
  for (const std::string name : {"HARD", "ALSO"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept, replace);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(game), (fixtures::Bytes{1, 2, 3}));
  EXPECT_EQ(fixtures::read_file(notes), (fixtures::Bytes{4}));
  // MINE2.TXT has two links as well, so a link count above one cannot by itself be the reason to
  // refuse.
  EXPECT_TRUE(platform::create_text_file(directory.path() + "MINE2.TXT", "MINE2.TXT", kept, replace))
      << "two names of a file outside the folder are anybody's";
}

// A save in the saves folder may be a link to a file elsewhere: the
// folder's scans follow it, so that file is the game's as surely.
TEST(TextFileOutput, AFileThatALinkInAKeptFolderLeadsToIsRefusedAndLeftWhole) {
  fixtures::TempDir directory;
  const std::string saves = directory.make_directory("SAVES");
  const std::string game = directory.write("REAL.SAV", {1, 2, 3});
  // A relative target is resolved from the folder holding the link, so "../REAL.SAV" means the
  // file beside SAVES.
  ASSERT_EQ(::symlink("../REAL.SAV", (saves + "GHSAVE1.SAV").c_str()), 0);
  const std::string mine = directory.write("MINE.TXT", {5});
  // REAL.SAV stands outside the folder and is not listed by identity; only the link inside SAVES
  // connects it with the game.
  const platform::KeptFiles kept{.folders = {{*platform::file_identity(saves), saves}}};
  for (const platform::ExistingFile existing : {keep, replace}) {
    EXPECT_EQ(platform::create_text_file(game, "REAL.SAV", kept, existing).refusal().message,
              "REAL.SAV is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(game), (fixtures::Bytes{1, 2, 3}));
  EXPECT_TRUE(platform::create_text_file(mine, "MINE.TXT", kept, replace)) << "a file no link leads to is anybody's";
}

TEST(TextFileOutput, KeptNamesAreRefusedInTheirDirectoryWithoutRegardToCaseAndNothingIsCreated) {
  fixtures::TempDir directory;
  directory.write("GRIMHOLT.LST", {5, 6});
  directory.make_directory("SAVES");
  directory.make_directory("OTHER");
  ASSERT_EQ(::symlink("SAVES", (directory.path() + "S").c_str()), 0);
  // Each entry pairs a directory's identity with names protected in that directory alone. The
  // names need not exist: SAVES is empty here.
  const platform::KeptFiles kept{
      .names = {{*platform::file_identity(directory.path()), {"GRIMHOLT.LST"}},
                {*platform::file_identity(directory.path() + "SAVES"), {"GHSAVE1.SAV", "GHSAVE1.BAK"}}}};

  // The spellings mix case, a detour through "..", and the link S to SAVES. On a file system that
  // tells case apart, "grimholt.lst" does not exist, so file identity could not catch it.
  for (const std::string name : {"grimholt.lst", "Grimholt.Lst", "./grimholt.lst", "SAVES/../grimholt.lst",
                                 "SAVES/ghsave1.sav", "S/GHSAVE1.SAV", "S/ghsave1.bak"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept, keep);
    ASSERT_FALSE(opening) << name;
    EXPECT_EQ(opening.refusal().message, name + " is one of the game's own files - not printed over");
  }
  EXPECT_EQ(fixtures::read_file(directory.path() + "GRIMHOLT.LST"), (fixtures::Bytes{5, 6}));
  // Has to come before the next loop, which is allowed to open SAVES/GRIMHOLT.LST and so may put a
  // file there.
  EXPECT_TRUE(std::filesystem::is_empty(directory.path() + "SAVES"));
  // The same names elsewhere are anybody's.
  for (const std::string name : {"OTHER/grimholt.lst", "OTHER/GHSAVE1.SAV", "GHSAVE1.SAV", "SAVES/GRIMHOLT.LST"}) {
    const auto opening = platform::create_text_file(directory.path() + name, name, kept, keep);
    EXPECT_TRUE(opening) << name;
  }
}

TEST(TextFileOutput, AFullDiskIsReportedWithTheFileAndTheReason) {
  // Linux's /dev/full opens normally and fails writes with ENOSPC, so the error can only appear
  // after the opening has succeeded. The message uses FULL.TXT, the name passed in, and not the
  // device's path.
  auto opening = platform::create_text_file("/dev/full", "FULL.TXT", {}, keep);
  ASSERT_TRUE(opening) << opening.refusal().message;
  opening.value()->write("a sheet that does not fit\n");
  // Writing on after a failure is allowed; the caller checks once, at finish.
  opening.value()->write("and more\n");
  EXPECT_EQ(test_support::outcome_text(opening.value()->finish()), "Could not write FULL.TXT: No space left on device");
}

}  // namespace
