#include "commands/show_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "commands/session_run.h"
#include "commands/transfer_party.h"
#include "data/backup_history.h"
#include "data/backups.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "platform/file_lock.h"
#include "support/directory_snapshot.h"
#include "support/keys.h"
#include "support/not_writable.h"
#include "support/other_program.h"
#include "support/program_fixture.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

using test_support::DirectorySnapshot;
using test_support::snapshot_of;

fixtures::SavedGameFixture generation(int florins) {
  fixtures::SavedGameFixture game;
  game.game_name = "Gen " + std::to_string(florins);
  game.characters.push_back({.name = "Anna"});
  game.party_slots = {0};
  game.party_values.florins = static_cast<std::int16_t>(florins);
  return game;
}

// GHSAVE01.SAV after three runs that each changed it: florins 3 now, its
// backups hold 2, 1 and 0, newest first.
class ShowHistory : public test_support::ProgramTest {
 protected:
  ShowHistory() {
    load(generation(0));
    for (int run = 1; run <= 3; ++run) {
      data::Backups backups;
      EXPECT_TRUE(backups.before_write(game_path).done());
      dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(generation(run)));
    }
    load(generation(3));
    state.games = data::list_saved_games(saves, data::read_saves_folder(saves));
    state.current_game.display_line = *data::listed_row(state.games, kGameFile);
  }

  void run() { commands_test::run_command(kit, state, commands::show_history); }

  fixtures::Bytes backup(int number) const {
    return fixtures::read_file(data::numbered_backup_path(game_path, number));
  }
  static fixtures::Bytes bytes_of(int florins) { return fixtures::saved_game_bytes(generation(florins)); }

  void expect_on_screen(const std::string& text) {
    terminal.probe([text](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.dump().find(text), std::string::npos) << t.dump();
    });
  }
};

// The rows say what changed since each backup; Y on the second puts back
// the game as it was then. The game as it was becomes the newest backup,
// and every version the history held is still there.
TEST_F(ShowHistory, PutsBackTheChosenBackupAndKeepsEveryVersion) {
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    const std::string screen = t.dump();
    const std::size_t first = screen.find("game game_name \"Gen 2\" -> \"Gen 3\"; party florins 2 -> 3");
    const std::size_t second = screen.find("game game_name \"Gen 1\" -> \"Gen 3\"; party florins 1 -> 3");
    const std::size_t third = screen.find("game game_name \"Gen 0\" -> \"Gen 3\"; party florins 0 -> 3");
    EXPECT_LT(first, second) << screen;
    EXPECT_LT(second, third) << screen;
    EXPECT_NE(third, std::string::npos) << screen;
  });
  terminal.type({keys::down, keys::enter});
  expect_on_screen(" Put back GHSAVE01.SAV as it was at ");
  terminal.type(letter('y'));
  expect_on_screen(" GHSAVE01.SAV is back as it was at ");
  terminal.type(keys::enter);
  run();
  EXPECT_EQ(fixtures::read_file(game_path), bytes_of(1));
  for (int number = 0; number < 4; ++number) EXPECT_EQ(backup(number), bytes_of(3 - number)) << number;
  EXPECT_FALSE(std::filesystem::exists(data::numbered_backup_path(game_path, 4)));
  EXPECT_EQ(state.current_game.display_line.substr(0, 19), "GHSAVE01.SAV Gen 1 ") << "the status window's row anew";
}

// A put back in a run that has changed the game already keeps the game as
// the run left it: a new backup, the older ones one number on.
TEST_F(ShowHistory, TheGameAsThisRunChangedItIsKeptToo) {
  ASSERT_TRUE(state.backups.before_write(game_path).done());
  fixtures::write_file(game_path, bytes_of(4));
  terminal.type({keys::down, keys::enter, letter('y'), keys::enter});
  run();
  EXPECT_EQ(fixtures::read_file(game_path), bytes_of(2));
  for (int number = 0; number < 5; ++number) EXPECT_EQ(backup(number), bytes_of(4 - number)) << number;
}

// A put back refused after the run's own backup costs no backup: the next
// save of the run makes none.
TEST_F(ShowHistory, ARefusedPutBackCostsNoBackup) {
  ASSERT_TRUE(state.backups.before_write(game_path).done());
  fixtures::write_file(game_path, bytes_of(4));
  const DirectorySnapshot before = snapshot_of(saves);
  {
    const platform::Outcome<platform::FileLock> other_copy = platform::FileLock::take(game_path);
    ASSERT_TRUE(other_copy);
    terminal.type({keys::enter, letter('y'), keys::escape});
    run();
  }
  EXPECT_TRUE(state.backups.before_write(game_path).done());
  EXPECT_EQ(snapshot_of(saves), before);
}

// A put back refused while a backup held the game as it was, before this
// run backed it up: the game as another program then left it is backed up
// at the next save, as after any refused save.
TEST_F(ShowHistory, ARefusedPutBackOfAHeldGameLeavesTheNextSaveItsBackup) {
  load(generation(1));  // as GHSAVE01.B01 holds it
  std::optional<fixtures::Bytes> changed;
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    changed = test_support::other_program(test_support::OtherProgram::changes_in_place, game_path,
                                          data::save_layout::fame, 0x55);
  });
  terminal.type({keys::enter, letter('y')});
  expect_on_screen("GHSAVE01.SAV was changed by another program since it was read - load again.");
  terminal.type(keys::escape);
  run();
  ASSERT_TRUE(changed);
  ASSERT_TRUE(state.backups.before_write(game_path).done());
  EXPECT_EQ(backup(0), *changed);
  EXPECT_EQ(backup(1), bytes_of(2));
}

// Going back to a version the history holds, from another it holds, moves
// no backup on: the game as it was is kept already.
TEST_F(ShowHistory, AGameABackupHoldsGetsNoNewBackup) {
  terminal.type({keys::down, keys::enter, letter('y'), keys::enter});
  run();
  ASSERT_EQ(fixtures::read_file(game_path), bytes_of(1));
  state.backups = data::Backups{};  // the next run
  const DirectorySnapshot backups_before = snapshot_of(saves);
  terminal.type({keys::enter, letter('y'), keys::enter});
  run();
  EXPECT_EQ(fixtures::read_file(game_path), bytes_of(3));
  DirectorySnapshot after = snapshot_of(saves);
  DirectorySnapshot expected = backups_before;
  expected["GHSAVE01.SAV"] = bytes_of(3);
  EXPECT_EQ(after, expected) << "every backup as it was, none added";
}

// N, Escape on the question and Escape on the window: not a byte, not a
// name in SAVES/ changes.
TEST_F(ShowHistory, OpeningAnsweringNoAndClosingWriteNothing) {
  const DirectorySnapshot before = snapshot_of(saves);
  terminal.type({keys::enter, letter('n'), keys::down, keys::enter, keys::escape, keys::pg_dn,
                 term::Key::mouse(keys::wheel_up, 10, 10), keys::escape});
  run();
  EXPECT_EQ(snapshot_of(saves), before);
}

TEST_F(ShowHistory, WithNoGameLoadedSaysWhatEditSays) {
  data::unload_game(state.current_game);
  expect_on_screen("No saved game loaded - please load a game first.");
  terminal.type(keys::escape);
  run();
}

TEST_F(ShowHistory, AGameWithoutBackupsSaysSo) {
  load(generation(5), "GHSAVE02.SAV");
  expect_on_screen("GHSAVE02.SAV has no backups yet");
  terminal.type(keys::escape);
  run();
}

// A backup whose length is not the game's cannot go back, and is not read:
// one stretched to 100 GiB is shown as refused, not held whole.
TEST_F(ShowHistory, ABackupOfAnotherLengthIsRefusedUnread) {
  std::filesystem::resize_file(data::numbered_backup_path(game_path, 1), std::uintmax_t{100} << 30);
  const fixtures::Bytes game = fixtures::read_file(game_path);
  expect_on_screen("cannot be put back: GHSAVE01.B01 holds 107374182400 byte");
  terminal.type({keys::down, keys::enter, letter('y')});
  expect_on_screen("GHSAVE01.B01 holds 107374182400 bytes, GHSAVE01.SAV " + std::to_string(game.size()));
  terminal.type(keys::escape);
  run();
  EXPECT_EQ(fixtures::read_file(game_path), game);
}

// The game is put back only over what it held when the window opened.
class ShowHistoryOtherProgram : public ShowHistory,
                                public testing::WithParamInterface<test_support::OtherProgramCase> {};

TEST_P(ShowHistoryOtherProgram, AGameChangedSinceTheWindowOpenedIsRefused) {
  std::optional<fixtures::Bytes> changed;
  std::optional<DirectorySnapshot> before;
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    changed = test_support::other_program(GetParam().does, game_path, data::save_layout::fame, 0x55);
    before = snapshot_of(saves);
  });
  terminal.type({keys::enter, letter('y')});
  expect_on_screen(std::string(kGameFile) + GetParam().message_after_name);
  terminal.type(keys::escape);
  run();
  EXPECT_EQ(snapshot_of(saves), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowHistoryOtherProgram, testing::ValuesIn(test_support::kOtherPrograms),
                         [](const auto& param) { return std::string(param.param.name); });

// A game that can only be read shows its history; putting one back is
// refused as every save into it is.
TEST_F(ShowHistory, AReadOnlyGameShowsItsHistoryAndIsNotWritten) {
  const DirectorySnapshot before = snapshot_of(saves);
  {
    const test_support::NotWritable not_writable(game_path, {dir.path(), saves});
    expect_on_screen("History of GHSAVE01.SAV");
    terminal.type({keys::enter, letter('y')});
    expect_on_screen("GHSAVE01.SAV is read-only - it can only be viewed.");
    terminal.type(keys::escape);
    run();
  }
  EXPECT_EQ(snapshot_of(saves), before);
}

TEST_F(ShowHistory, AGameAnotherCopyHoldsIsRefused) {
  const platform::Outcome<platform::FileLock> other_copy = platform::FileLock::take(game_path);
  ASSERT_TRUE(other_copy);
  const DirectorySnapshot before = snapshot_of(saves);
  terminal.type({keys::enter, letter('y')});
  expect_on_screen("GHSAVE01.SAV is open in another copy of the editor - it cannot be saved.");
  terminal.type(keys::escape);
  run();
  EXPECT_EQ(snapshot_of(saves), before);
}

// After a transfer, the destination's history has its game from before the
// transfer at the top, and putting it back undoes the transfer.
TEST_F(ShowHistory, TheDestinationOfATransferCanGoBackToBeforeIt) {
  fixtures::SavedGameFixture destination = generation(40);
  destination.characters.push_back({.name = "Berta"});
  const std::string destination_path = dir.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(destination));
  const fixtures::Bytes before = fixtures::read_file(destination_path);
  terminal.type({keys::escape, keys::f6});
  terminal.type_text("GHSAVE02.SAV");
  terminal.type({keys::enter, letter('y'), keys::enter});
  commands_test::run_command(kit, state, commands::transfer_party);
  ASSERT_NE(fixtures::read_file(destination_path), before) << "transferred";

  auto selected = data::select_saved_game(saves, "GHSAVE02.SAV");
  ASSERT_TRUE(selected);
  data::make_current(state.current_game, std::move(selected).value());
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(11).find("  party florins 40 -> 3   "), std::string::npos)
        << t.dump();
  });
  terminal.type({keys::enter, letter('y'), keys::enter});
  run();
  EXPECT_EQ(fixtures::read_file(destination_path), before);
}

}  // namespace
