#include "data/backups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/game_list.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"
#include "support/outcome_text.h"
#include "support/saved_games.h"

namespace {

using test_support::outcome_text;

struct BackupPathCase {
  std::string game_path;
  std::string expected;
  friend void PrintTo(const BackupPathCase& c, std::ostream* out) { *out << c.game_path; }
};

class BackupPath : public testing::TestWithParam<BackupPathCase> {};

TEST_P(BackupPath, SameDirectoryAndStemWithBakInTheCaseOfSav) {
  EXPECT_EQ(data::backup_path(GetParam().game_path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupPath,
                         testing::Values(BackupPathCase{"/g/SAVES/GHSAVE1.SAV", "/g/SAVES/GHSAVE1.BAK"},
                                         BackupPathCase{"/g/SAVES/ghsave12.sav", "/g/SAVES/ghsave12.bak"},
                                         BackupPathCase{"/g/SAVES/GHSAVE1.sAv", "/g/SAVES/GHSAVE1.bAk"},
                                         BackupPathCase{"/g/SAVES/NOTES.TXT", "/g/SAVES/NOTES.TXT.BAK"},
                                         BackupPathCase{"/g.d/SAVES/GHSAVE", "/g.d/SAVES/GHSAVE.BAK"},
                                         BackupPathCase{"GHSAVE.X.SAV", "GHSAVE.X.BAK"}),
                         test_support::NamedAfter<&BackupPathCase::game_path>{});

// A saves directory holding one sound saved game.
struct SavesDirectory {
  SavesDirectory() : saves(dir.make_directory("SAVES")), game(dir.write("SAVES/GHSAVE1.SAV", original)) {}

  // What the directory holds besides the saved game.
  std::vector<std::string> other_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      if (entry.path().filename() != "GHSAVE1.SAV") names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fixtures::TempDir dir;
  const fixtures::Bytes original = fixtures::saved_game_bytes(test_support::saved_game("Hollow Crown", 2));
  std::string saves;
  std::string game;
};

TEST(Backups, FirstWriteOfTheRunCopiesTheFileLaterOnesLeaveTheCopy) {
  SavesDirectory d;
  data::Backups backups;
  ASSERT_EQ(outcome_text(backups.before_write(d.game)), "done");
  EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), d.original);
  EXPECT_EQ(d.other_entries(), std::vector<std::string>{"GHSAVE1.BAK"}) << "no temporary file left";

  const fixtures::Bytes changed(d.original.size(), 0x77);
  fixtures::write_file(d.game, changed);
  EXPECT_EQ(outcome_text(backups.before_write(d.game)), "done");
  EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), d.original) << "still the game before this run";

  data::Backups next_run;
  EXPECT_EQ(outcome_text(next_run.before_write(d.game)), "done");
  EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), changed);
}

// Larger games are read and written in several pieces; the backup is still
// the whole game.
TEST(Backups, AGameOfManyCharactersIsCopiedWhole) {
  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  const fixtures::Bytes original = fixtures::saved_game_bytes(test_support::saved_game("Long Road", 40));
  ASSERT_GT(original.size(), 20000u);
  const std::string game = dir.write("SAVES/GHSAVE1.SAV", original);
  data::Backups backups;
  ASSERT_EQ(outcome_text(backups.before_write(game)), "done");
  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE1.BAK"), original);
}

// GHSAVE1.SAV and GHSAVE1.sav each keep a backup of their own, in the
// first run that writes them and in every later one.
TEST(Backups, GamesWhoseNamesDifferInCaseNeverShareABackup) {
  SavesDirectory d;
  const fixtures::Bytes other(d.original.size(), 0x55);
  const std::string twin = d.dir.write("SAVES/GHSAVE1.sav", other);
  for (int run = 0; run < 2; ++run) {
    data::Backups backups;
    ASSERT_EQ(outcome_text(backups.before_write(d.game)), "done");
    ASSERT_EQ(outcome_text(backups.before_write(twin)), "done");
    EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), d.original);
    EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.bak"), other);
  }
  data::Backups twin_first;
  ASSERT_EQ(outcome_text(twin_first.before_write(twin)), "done");
  EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), d.original);
}

// GHSAVE1 and GHSAVE1.SAV would both back up to GHSAVE1.BAK: whichever
// comes second, in this run or a later one, is refused.
TEST(Backups, AGameWhoseBackupNameAnotherGameSharesNeverReplacesItsBackup) {
  SavesDirectory d;
  const fixtures::Bytes other(d.original.size(), 0x55);
  const std::string bare = d.dir.write("SAVES/GHSAVE1", other);
  data::Backups backups;
  ASSERT_EQ(outcome_text(backups.before_write(d.game)), "done");
  EXPECT_EQ(outcome_text(backups.before_write(bare)), "GHSAVE1 not changed: its backup GHSAVE1.BAK holds GHSAVE1.SAV.");
  EXPECT_EQ(outcome_text(backups.before_write(d.game)), "done") << "the first game goes on as before";
  data::Backups next_run;
  EXPECT_EQ(outcome_text(next_run.before_write(bare)),
            "GHSAVE1 not changed: its backup GHSAVE1.BAK may hold GHSAVE1.SAV.");
  EXPECT_EQ(fixtures::read_file(d.saves + "GHSAVE1.BAK"), d.original);
}

// A second name of a game is the same game: it gets no "backup" of what
// this run already changed through the first name.
TEST(Backups, ASecondNameOfAGameBackedUpInTheRunMakesNoOtherBackup) {
  SavesDirectory d;
  const std::string second = d.saves + "GHSAVE2.SAV";
  std::filesystem::create_hard_link(d.game, second);
  data::Backups backups;
  ASSERT_EQ(outcome_text(backups.before_write(d.game)), "done");
  fixtures::write_file(d.game, fixtures::Bytes(d.original.size(), 0x77));
  EXPECT_EQ(outcome_text(backups.before_write(second)), "done");
  EXPECT_FALSE(std::filesystem::exists(d.saves + "GHSAVE2.BAK"));
}

// A name that leads to a backup, by a hard link or a symbolic one, is
// refused as the backup itself is.
TEST(Backups, AGameThatIsALinkToABackupIsRefusedLikeTheBackup) {
  SavesDirectory d;
  const std::string backup = d.saves + "GHSAVE1.BAK";
  fixtures::write_file(backup, d.original);
  std::filesystem::create_hard_link(backup, d.saves + "GHSAVE2.SAV");
  std::filesystem::create_symlink("GHSAVE1.BAK", d.saves + "GHSAVE3.SAV");
  for (const char* name : {"GHSAVE2.SAV", "GHSAVE3.SAV"}) {
    data::Backups backups;
    EXPECT_EQ(outcome_text(backups.before_write(d.saves + name)), std::string(name) + " is a backup; copy it to a .SAV name to change it.");
  }
  EXPECT_EQ(fixtures::read_file(backup), d.original);
  EXPECT_FALSE(std::filesystem::exists(d.saves + "GHSAVE2.BAK"));
  EXPECT_FALSE(std::filesystem::exists(d.saves + "GHSAVE3.BAK"));
}

TEST(Backups, TurnedOffMakesNone) {
  SavesDirectory d;
  data::Backups backups(false);
  EXPECT_EQ(outcome_text(backups.before_write(d.game)), "done");
  EXPECT_TRUE(d.other_entries().empty());
}

// The scan for GHSAVE*.SAV never lists a backup.
TEST(Backups, NeverInTheGameList) {
  SavesDirectory d;
  data::Backups backups;
  ASSERT_EQ(outcome_text(backups.before_write(d.game)), "done");
  const data::GameList games = data::list_saved_games(d.saves, data::read_saves_folder(d.saves));
  ASSERT_EQ(games.game_count, 1);
  EXPECT_EQ(games.game_list.row(0).rfind("GHSAVE1.SAV ", 0), 0u) << games.game_list.row(0);
}

// A refusal names the file and the reason and leaves the saved game and an
// older backup as they were, with no temporary file; the next write tries
// again.
TEST(Backups, RefusesWhenTheBackupCannotBeMade) {
  struct Case {
    const char* what;
    std::function<void(SavesDirectory&)> prepare;
    std::string message;
    std::vector<std::string> left;
    std::optional<std::uint64_t> file_size_limit = std::nullopt;
  };
  const Case cases[] = {
      {"directory in the way",
       [](SavesDirectory& d) { d.dir.make_directory("SAVES/GHSAVE1.BAK"); },
       "Could not back up GHSAVE1.SAV to GHSAVE1.BAK: Is a directory",
       {"GHSAVE1.BAK"}},
      // Room for half the game only, as on a disk that fills up.
      {"disk full", [](SavesDirectory&) {}, "Could not back up GHSAVE1.SAV to GHSAVE1.BAK: File too large", {}, 1000},
      {"saved game gone",
       [](SavesDirectory& d) { std::filesystem::remove(d.game); },
       "Could not back up GHSAVE1.SAV to GHSAVE1.BAK: No such file or directory",
       {}},
      {"backup is the file itself",
       [](SavesDirectory& d) { d.game = d.dir.write("SAVES/GHSAVE1.bak", d.original); },
       "GHSAVE1.bak is a backup; copy it to a .SAV name to change it.",
       {"GHSAVE1.bak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavesDirectory d;
    c.prepare(d);
    data::Backups backups;
    {
      std::optional<test_support::FileSizeLimit> limit;
      if (c.file_size_limit) limit.emplace(*c.file_size_limit);
      EXPECT_EQ(outcome_text(backups.before_write(d.game)), c.message);
    }
    EXPECT_EQ(d.other_entries(), c.left);
    if (std::filesystem::exists(d.game)) {
      EXPECT_EQ(fixtures::read_file(d.game), d.original);
    }
    if (c.left.empty()) {
      EXPECT_EQ(backups.before_write(d.game).done(), std::filesystem::exists(d.game)) << "tried again";
    }
  }
}

}  // namespace
