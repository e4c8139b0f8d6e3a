#include "data/backup_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "data/backups.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "platform/text_file_output.h"
#include "support/file_call_faults.h"
#include "support/file_size_limit.h"
#include "support/kept_runs.h"

namespace {

// Puts the run number into the florins, so that two runs never give the same bytes and a misplaced
// backup is noticed.
fixtures::Bytes run_bytes(int run) {
  fixtures::SavedGameFixture game;
  game.characters = {{.name = "Anna"}};
  game.party_values.florins = static_cast<std::int16_t>(run);
  return fixtures::saved_game_bytes(game);
}

// Run `run` of the editor: its first write backs the game up, then the
// game holds what the run wrote.
void run_and_write(const std::string& game, int run) {
  data::Backups backups;
  ASSERT_TRUE(backups.before_write(game).done());
  // A second write in the same run must not shift the backups again; otherwise the same bytes
  // would take up two numbers.
  ASSERT_TRUE(backups.before_write(game).done());
  fixtures::write_file(game, run_bytes(run));
}

TEST(BackupHistory, TwelveRunsKeepTenBackupsTheNewestAsBak) {
  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  const std::string game = saves + "GHSAVE1.SAV";
  fixtures::write_file(game, run_bytes(0));
  // Run n backs up what run n - 1 wrote. After run 12 the .BAK holds 11, .B01 holds 10 and .B09
  // holds 2, while the states 0 and 1 have dropped out.
  for (int run = 1; run <= 12; ++run) run_and_write(game, run);

  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE1.BAK"), run_bytes(11));
  const std::vector<data::KeptBackup> kept = data::kept_backups_of(game);
  ASSERT_EQ(kept.size(), 10u);
  for (int number = 0; number < data::kept_backups; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(kept[static_cast<std::size_t>(number)].number, number);
    EXPECT_EQ(fixtures::read_file(kept[static_cast<std::size_t>(number)].path), run_bytes(11 - number));
  }
  EXPECT_EQ(kept[1].path, saves + "GHSAVE1.B01");
  EXPECT_EQ(kept[9].path, saves + "GHSAVE1.B09");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saves)) ++entries;
  EXPECT_EQ(entries, 11u) << "the game and ten backups, nothing else";
}

// Only the backups below the first free number move: one beyond it stays
// where it is.
TEST(BackupHistory, TheFirstRunMakesOnlyTheBakAndAFreeNumberIsFilled) {
  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  const std::string game = saves + "GHSAVE1.SAV";
  fixtures::write_file(game, run_bytes(0));
  run_and_write(game, 1);
  ASSERT_EQ(data::kept_backups_of(game).size(), 1u);

  fixtures::write_file(saves + "GHSAVE1.B04", run_bytes(40));
  run_and_write(game, 2);
  const std::vector<data::KeptBackup> kept = data::kept_backups_of(game);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].number, 0);
  EXPECT_EQ(fixtures::read_file(kept[0].path), run_bytes(1));
  EXPECT_EQ(kept[1].number, 1);
  EXPECT_EQ(fixtures::read_file(kept[1].path), run_bytes(0));
  EXPECT_EQ(kept[2].number, 4);
  EXPECT_EQ(fixtures::read_file(kept[2].path), run_bytes(40));
}

TEST(BackupHistory, NumberedNamesFollowTheBackupsName) {
  const std::string bak = data::backup_path("/g/SAVES/GHSAVE1.SAV");
  EXPECT_EQ(data::numbered_backup_path("/g/SAVES/GHSAVE1.SAV", 0), bak);
  // Cutting two characters from GHSAVE1.BAK leaves GHSAVE1.B, to which the two digits are added.
  EXPECT_EQ(data::numbered_backup_path("/g/SAVES/GHSAVE1.SAV", 3), bak.substr(0, bak.size() - 2) + "03");
  EXPECT_EQ(data::numbered_backup_path("/g/SAVES/ghsave1.sav", 2), "/g/SAVES/ghsave1.b02");
  EXPECT_EQ(data::numbered_backup_path("/g/SAVES/GHSAVE1.SAV", 9), "/g/SAVES/GHSAVE1.B09");
  EXPECT_TRUE(data::is_older_backup_name("/g/SAVES/GHSAVE1.B09"));
  EXPECT_TRUE(data::is_older_backup_name("ghsave1.b01"));
  // Numbers end at 09, and 00 is no name either, since number 0 is the .BAK. The last case below
  // has its .B01 in the directory, which does not count.
  EXPECT_FALSE(data::is_older_backup_name("GHSAVE1.B10"));
  EXPECT_FALSE(data::is_older_backup_name("GHSAVE1.B00"));
  EXPECT_FALSE(data::is_older_backup_name("GHSAVE1.BAK"));
  EXPECT_FALSE(data::is_older_backup_name("/g/SAVES.B01/GHSAVE1"));
}

// The older backups are never listed as games, and are kept from print
// files as the game and its backup are.
TEST(BackupHistory, OlderBackupsAreNoGamesAndAreNeverPrintedOver) {
  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  const std::string game = saves + "GHSAVE1.SAV";
  fixtures::write_file(game, run_bytes(0));
  for (int run = 1; run <= 3; ++run) run_and_write(game, run);
  ASSERT_TRUE(std::filesystem::exists(saves + "GHSAVE1.B02"));

  EXPECT_EQ(data::list_saved_games(saves, data::read_saves_folder(saves)).game_count, 1);
  const data::GamePaths paths = data::game_paths_in(dir.path());
  const auto over = platform::create_text_file(saves + "GHSAVE1.B02", "GHSAVE1.B02", data::game_files(paths),
                                                platform::ExistingFile::replace);
  EXPECT_FALSE(over.has_value());
  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE1.B02"), run_bytes(0));
}

// By its own name or by a second name of the same file.
TEST(BackupHistory, AnOlderBackupIsNotChangedAsAGame) {
  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  fixtures::write_file(saves + "GHSAVE1.B03", run_bytes(0));
  // The second name looks like an ordinary game, so the name alone cannot give the backup away;
  // the refusal has to recognise the file behind it.
  std::filesystem::create_hard_link(saves + "GHSAVE1.B03", saves + "GHSAVE9.SAV");
  data::Backups backups;
  EXPECT_EQ(backups.refusal_by_name(saves + "GHSAVE1.B03").refusal().message,
            "GHSAVE1.B03 is a backup; copy it to a .SAV name to change it.");
  EXPECT_EQ(backups.refusal_by_name(saves + "GHSAVE9.SAV").refusal().message,
            "GHSAVE9.SAV is a backup; copy it to a .SAV name to change it.");
}

// GHSAVE1.SAV (florins 100) with its ten backups, run 0 the newest to run
// 9 the oldest.
class TenBackups : public testing::Test {
 protected:
  TenBackups() {
    fixtures::write_file(game, run_bytes(100));
    for (int number = 0; number < data::kept_backups; ++number) {
      fixtures::write_file(data::numbered_backup_path(game, number), run_bytes(number));
    }
  }
  std::vector<int> backups() const { return test_support::runs_in_backups(game, run_bytes); }
  // After a run that backed the game up: the game's run newest, then runs
  // 0 to 8.
  std::vector<int> after_one_more(int newest) const {
    std::vector<int> held = {newest};
    for (int number = 0; number < data::kept_backups - 1; ++number) held.push_back(number);
    return held;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }

  fixtures::TempDir dir;
  const std::string saves = dir.make_directory("SAVES");
  const std::string game = saves + "GHSAVE1.SAV";
};

// A copy that cannot be made, or older backups that cannot all move, cost
// nothing, however often the save is tried again in the run.
TEST_F(TenBackups, FailedTriesKeepEveryBackup) {
  const std::vector<int> before = backups();
  const std::vector<std::string> names_before = names();
  {
    data::Backups backups_of_the_run;
    const test_support::FileSizeLimit full_disk(500);
    for (int attempt = 0; attempt < 4; ++attempt) {
      EXPECT_EQ(backups_of_the_run.before_write(game).refusal().message,
                "Could not back up GHSAVE1.SAV to GHSAVE1.BAK: File too large");
    }
  }
  EXPECT_EQ(backups(), before);
  EXPECT_EQ(names(), names_before);

  std::filesystem::remove(data::numbered_backup_path(game, 5));
  std::filesystem::create_directory(data::numbered_backup_path(game, 5));
  data::Backups backups_of_the_run;
  for (int attempt = 0; attempt < 4; ++attempt) {
    EXPECT_EQ(backups_of_the_run.before_write(game).refusal().message,
              "Could not back up GHSAVE1.SAV: GHSAVE1.B05: Is a directory");
  }
  std::vector<int> expected = before;
  expected[5] = -1;
  EXPECT_EQ(backups(), expected);
  EXPECT_EQ(names(), names_before);
}

// Killed at each rename of the rotation, or at the backup's own: the next
// run's backup fills the free number, and ten backups are kept.
TEST_F(TenBackups, AKillAtEachRenameCostsNoBackupAtTheNextRun) {
  test_support::FileCallFaults counting;
  data::Backups counted;
  ASSERT_TRUE(counted.before_write(game, counting).done());
  const std::vector<std::string> calls = counting.calls();
  ASSERT_EQ(std::count(calls.begin(), calls.end(), "rename"), data::kept_backups);
  for (std::size_t at = 0; at < calls.size(); ++at) {
    SCOPED_TRACE("killed at call " + std::to_string(at) + ", " + calls[at]);
    fixtures::write_file(game, run_bytes(100));
    for (int number = 0; number < data::kept_backups; ++number) {
      fixtures::write_file(data::numbered_backup_path(game, number), run_bytes(number));
    }
    data::Backups killed_run;
    (void)killed_run.before_write(game, test_support::FileCallFaults::killed({at, false}));
    data::Backups next_run;
    ASSERT_TRUE(next_run.before_write(game).done());
    EXPECT_EQ(backups(), after_one_more(100));
  }
}

// The older backups move on once in a run: a backup put in place only at
// the second try moves none again.
TEST_F(TenBackups, OlderBackupsMoveOnOncePerRun) {
  data::Backups backups_of_the_run;
  ASSERT_FALSE(backups_of_the_run.before_write(game, test_support::FileCallFaults::failing(9, EIO)));
  ASSERT_TRUE(backups_of_the_run.before_write(game).done());
  EXPECT_EQ(backups(), after_one_more(100));
}

// A game whose newest backup holds its bytes gets no new one, in this run
// or the next.
TEST_F(TenBackups, NoNewBackupOfWhatTheNewestHolds) {
  fixtures::write_file(game, run_bytes(0));
  const std::vector<int> before = backups();
  for (int run = 0; run < 3; ++run) {
    data::Backups backups_of_the_run;
    ASSERT_TRUE(backups_of_the_run.before_write(game).done());
  }
  EXPECT_EQ(backups(), before);
}

}  // namespace
