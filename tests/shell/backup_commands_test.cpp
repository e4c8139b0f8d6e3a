/*
 * Runs the --backups and --restore commands on a temporary game directory and checks their output,
 * exit status and the files they leave. Number 0 is the .BAK file, 1 is .B01 and so on, newest
 * first. Every test starts with the fixture's save and three backups; files are compared whole
 * with generation(), whose florins tell the states apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "data/backups.h"
#include "fixtures/fixtures.h"
#include "shell/command_run.h"

namespace {

// The bytes of a saved game. Equal arguments must give equal bytes, because the tests recognise a
// state by comparing whole files. The character count sets the length: 947 bytes with one
// character, 1501 with two.
fixtures::Bytes generation(int florins, int characters = 1) {
  fixtures::SavedGameFixture game;
  for (int i = 0; i < characters; ++i) game.characters.push_back({.name = "Anna"});
  game.party_values.florins = static_cast<std::int16_t>(florins);
  return fixtures::saved_game_bytes(game);
}

// GHSAVE1.SAV after three runs that each wrote it: florins 3 now, the
// backups hold 2, 1 and 0.
class BackupCommands : public testing::Test {
 protected:
  BackupCommands() {
    dir.make_directory("SAVES");
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
    dir.write("SAVES/GHSAVE1.SAV", generation(0));
    for (int run = 1; run <= 3; ++run) {
      // A new Backups object each time round plays a new run of the program. before_write() has to
      // come before the write, as it keeps the save that is about to be replaced. The first round
      // keeps florins 0 in .BAK; the next two push it on to .B01 and then .B02.
      data::Backups backups;
      EXPECT_TRUE(backups.before_write(game()).done());
      dir.write("SAVES/GHSAVE1.SAV", generation(run));
    }
  }
  // The path is joined without a separator, so dir.path() has to end in one.
  std::string game() const { return dir.path() + "SAVES/GHSAVE1.SAV"; }
  std::string saves(const std::string& name) const { return dir.path() + "SAVES/" + name; }

  fixtures::TempDir dir;
};

TEST_F(BackupCommands, ListsTheBackupsNewestFirstWithTheirTimes) {
  // Typed in lower case, the name still finds the save, and the output gives it in capitals.
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--backups", "ghsave1.sav"});
  EXPECT_EQ(output.status, 0) << output.err;
  // The times come from the clock, so only their form is checked. regex_match has to match the
  // whole output, which rules out a fourth line.
  const std::regex listing(
      "0 GHSAVE1\\.BAK \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"
      "1 GHSAVE1\\.B01 \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"
      "2 GHSAVE1\\.B02 \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n");
  EXPECT_TRUE(std::regex_match(output.out, listing)) << output.out;

  // A second save beside the first must not be credited with the backups of GHSAVE1.SAV.
  dir.write("SAVES/GHSAVE2.SAV", generation(0));
  EXPECT_EQ(shell_tests::run_command_line(dir.path(), {"--backups", "GHSAVE2.SAV"}).out, "GHSAVE2.SAV has no backups\n");
}

// Putting back backup 2 (florins 0) backs up the save first, so that the
// restore itself can be undone with --restore SAVE.
TEST_F(BackupCommands, RestoreRoundTrip) {
  const shell::CommandOutput restored = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "2"});
  EXPECT_EQ(restored.status, 0) << restored.err;
  // The message names the backup by its number before the move. Backing up the save pushes each
  // backup on by one, so the florins 0 that were in .B02 are in .B03 afterwards.
  EXPECT_EQ(restored.out, "GHSAVE1.SAV: GHSAVE1.B02 put back; the save as it was is GHSAVE1.BAK\n");
  EXPECT_EQ(fixtures::read_file(game()), generation(0));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.BAK")), generation(3));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B01")), generation(2));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B03")), generation(0));

  // The save as it was is kept in GHSAVE1.B03 already: no backup moves on.
  const shell::CommandOutput undone = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "0"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(undone.out, "GHSAVE1.SAV: GHSAVE1.BAK put back; the save as it was is GHSAVE1.B03\n");
  // The save is back at florins 3 and .BAK still holds 3 as well: the replaced state, florins 0,
  // was found in .B03, so the files did not have to move.
  EXPECT_EQ(fixtures::read_file(game()), generation(3));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.BAK")), generation(3));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B03")), generation(0));
  EXPECT_FALSE(std::filesystem::exists(saves("GHSAVE1.B04")));
}

// Restores back and forth push no other version out: after twelve, the
// four states of the game are all still kept, each under one number, and
// a restore typed twice puts back the same backup.
TEST_F(BackupCommands, RepeatedRestoresKeepEveryVersion) {
  // The first restore of 2 puts back florins 0 and moves the backups on, after which number 2
  // holds florins 1. From then on the save swaps between 3 and 1, both of which are kept already,
  // so the numbers stay put. The last turn restores 0 and leaves florins 3.
  for (int i = 0; i < 12; ++i) {
    const std::string number = i % 2 == 0 ? "2" : "0";
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", number});
    EXPECT_EQ(output.status, 0) << output.err;
  }
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.BAK")), generation(3));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B01")), generation(2));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B02")), generation(1));
  EXPECT_EQ(fixtures::read_file(saves("GHSAVE1.B03")), generation(0));
  EXPECT_FALSE(std::filesystem::exists(saves("GHSAVE1.B04")));

  const shell::CommandOutput first = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "1"});
  EXPECT_EQ(first.out, "GHSAVE1.SAV: GHSAVE1.B01 put back; the save as it was is GHSAVE1.BAK\n");
  EXPECT_EQ(fixtures::read_file(game()), generation(2));
  // The first restore moved no backup, so 1 still names the same file; the save now equals it and
  // there is nothing to write.
  const shell::CommandOutput again = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "1"});
  EXPECT_EQ(again.out, "GHSAVE1.SAV already is as GHSAVE1.B01\n");
  EXPECT_EQ(fixtures::read_file(game()), generation(2));
}

TEST_F(BackupCommands, RestoreOfTheSameBytesWritesNothing) {
  // Florins 2 is what .BAK holds. A backup made here would have pushed .B02 on to .B03, so the
  // absence of .B03 shows that none was made.
  dir.write("SAVES/GHSAVE1.SAV", generation(2));
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "0"});
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.out, "GHSAVE1.SAV already is as GHSAVE1.BAK\n");
  EXPECT_FALSE(std::filesystem::exists(saves("GHSAVE1.B03")));
}

TEST_F(BackupCommands, RestoreRefusesWhatItCannotPutBackWhole) {
  // Expects a refusal whose message begins with the given text; rfind from position 0 matches only
  // at the start and leaves the rest open. The save and the missing .B03 show that the refusal
  // came before any backup or write.
  const auto refused = [&](int number, const std::string& message) {
    SCOPED_TRACE(number);
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", std::to_string(number)});
    EXPECT_EQ(output.status, shell::kExitRefused);
    EXPECT_EQ(output.err.rfind(message, 0), 0u) << output.err;
    EXPECT_EQ(fixtures::read_file(game()), generation(3));
    EXPECT_FALSE(std::filesystem::exists(saves("GHSAVE1.B03")));
  };
  refused(5, "GHSAVE1.SAV has no backup 5: ");
  dir.write("SAVES/GHSAVE1.B01", generation(1, 2));
  refused(1, "GHSAVE1.B01 holds 1501 bytes, GHSAVE1.SAV 947; the editor never changes a file's length");
  dir.write("SAVES/GHSAVE1.B02", {1, 2, 3});
  refused(2, "GHSAVE1.B02 is damaged - ");
  // Refused before it is read: a backup of any size is never held whole.
  dir.write("SAVES/GHSAVE1.B04", generation(1));
  // 100 shifted left by 30 is 107374182400, too large for 32 bits, hence uintmax_t. With no .B03
  // present, this also shows that a gap in the numbers does not hide backup 4.
  std::filesystem::resize_file(saves("GHSAVE1.B04"), std::uintmax_t{100} << 30);
  refused(4, "GHSAVE1.B04 holds 107374182400 bytes, GHSAVE1.SAV 947; the editor never changes a file's length");
}

// A restore writes the header and the records, as every save does: a
// backup that differs in the character count or in the bytes after the
// records is left for a copy by hand.
TEST_F(BackupCommands, RestoreLeavesMoreThanTheRecordsToACopyByHand) {
  fixtures::Bytes save = generation(3, 2);
  fixtures::Bytes recounted = generation(1, 2);
  // Sets the character count to 1 in a save made with two, without changing the file's length.
  recounted[241] = 1;
  fixtures::Bytes tailed = generation(1, 2);
  tailed.back() = 0x55;
  // All three files get one byte after their records, so their lengths stay equal and the check on
  // length cannot refuse first. Only the tailed backup has a different value there.
  save.push_back(0x01);
  recounted.push_back(0x01);
  tailed.push_back(0x02);
  for (const fixtures::Bytes& backup : {recounted, tailed}) {
    dir.write("SAVES/GHSAVE1.SAV", save);
    dir.write("SAVES/GHSAVE1.B01", backup);
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "1"});
    EXPECT_EQ(output.status, shell::kExitRefused);
    EXPECT_EQ(output.err,
              "GHSAVE1.B01 differs from GHSAVE1.SAV in its character count or after its records; copy the backup "
              "over it by hand.\n");
    EXPECT_EQ(fixtures::read_file(game()), save);
  }
  // Same count and same last byte as the save, with only the florins changed: this one is put
  // back, and the file then equals the backup in full.
  fixtures::Bytes same_tail = generation(1, 2);
  same_tail.push_back(0x01);
  dir.write("SAVES/GHSAVE1.B01", same_tail);
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--restore", "GHSAVE1.SAV", "1"});
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(fixtures::read_file(game()), same_tail);
}

}  // namespace
