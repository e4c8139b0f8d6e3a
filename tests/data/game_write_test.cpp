/*
 * Drives a write to a saved game from opening the file to the wording of its failure. A batch of
 * places goes through write_saved_game, which makes the backup, keeps a journal while the places
 * are written, flushes them and removes the journal. Each test builds its own game on disk and
 * compares the bytes there afterwards, so a refusal has to leave the file as it was and not just
 * report an error. The program state carries the backups and the file calls from one write to the
 * next, which is why some tests use one state for two writes.
 */
#include "data/game_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/backups.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "fixtures/fixtures.h"
#include "platform/intent_journal.h"
#include "platform/open_error.h"
#include "support/file_call_faults.h"
#include "support/file_size_limit.h"
#include "support/outcome_text.h"
#include "support/saved_games.h"

namespace {

using test_support::outcome_text;

constexpr std::array<std::uint8_t, 4> kFour{1, 2, 3, 4};

// A saves directory holding one sound saved game, open as a write opens it.
struct OpenGame {
  // Opens the file afresh on each call, so a test can write, close and open the game again.
  platform::BinaryFile open() { return data::open_saved_game(game).value(); }
  data::ProgramState state() const { return data::ProgramState(data::game_paths_in(dir.path())); }

  // The order of these members matters: they are initialized from top to bottom, and the paths
  // below need the directory, while the game's file needs both its bytes and the SAVES folder to
  // exist.
  fixtures::TempDir dir;
  const fixtures::Bytes original = fixtures::saved_game_bytes(test_support::saved_game("Hollow Crown", 2));
  std::string saves = dir.make_directory("SAVES");
  std::string game = dir.write("SAVES/GHSAVE1.SAV", original);
};

// Plans four bytes at each offset; the file is not touched until the batch is handed to a write.
platform::WriteBatch batch_at(std::initializer_list<std::uint64_t> offsets) {
  platform::WriteBatch batch;
  for (const std::uint64_t offset : offsets) batch.add(offset, kFour);
  return batch;
}

TEST(GameWrite, OpensTheGameForReadingAndWritingOrGivesItsOpenError) {
  OpenGame g;
  EXPECT_TRUE(data::open_saved_game(g.game));
  const auto missing = data::open_saved_game(g.saves + "GHSAVE9.SAV");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.refusal().message, platform::open_error_text(g.saves + "GHSAVE9.SAV", ENOENT));
  EXPECT_TRUE(missing.refusal().message.ends_with("/GHSAVE9.SAV: No such file or directory\n"))
      << missing.refusal().message;
  EXPECT_EQ(missing.refusal().error_number, ENOENT);
}

TEST(GameWrite, BacksUpTheGameAsItWasBeforeTheFirstWrite) {
  OpenGame g;
  data::ProgramState state = g.state();
  platform::BinaryFile file = g.open();
  ASSERT_EQ(outcome_text(data::write_saved_game(state, file, g.game, "save the party", batch_at({10}))), "done");
  // The same state is passed again. A fresh backup here would already hold the four bytes written
  // at offset 10, and the game as it was before the first write would be lost from GHSAVE1.BAK.
  ASSERT_EQ(outcome_text(data::write_saved_game(state, file, g.game, "save the party", batch_at({20}))), "done");
  EXPECT_EQ(fixtures::read_file(g.saves + "GHSAVE1.BAK"), g.original) << "the second write keeps the first backup";
  fixtures::Bytes expected = g.original;
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 10);
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 20);
  EXPECT_EQ(fixtures::read_file(g.game), expected);
}

// Every refusal leaves the game as it was.
TEST(GameWrite, ARefusedWriteChangesNothing) {
  struct Case {
    const char* what;
    std::string game_name;
    std::string_view doing;
    platform::Outcome<platform::WriteBatch> planned;
    std::string message;
  };
  // Needed just for its length, since the cases are built before any of them has a game of its
  // own.
  OpenGame sizes;
  const std::uint64_t end = sizes.original.size();
  // In the first case the place at 10 fits, but four bytes from end - 2 run two bytes past the
  // end. The whole batch must be refused, so the bytes at 10 stay unchanged as well.
  const Case cases[] = {
      {"a place beyond the end", "GHSAVE1.SAV", "save the party", batch_at({10, end - 2}),
       "Could not save the party to GHSAVE1.SAV: beyond the end of the file"},
      {"a batch that could not be planned", "GHSAVE1.SAV", "save the character",
       platform::Refusal{"the record was not read first"},
       "Could not save the character to GHSAVE1.SAV: the record was not read first"},
      {"a backup refused", "GHSAVE1.BAK", "save the party", batch_at({10}),
       "GHSAVE1.BAK is a backup; copy it to a .SAV name to change it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenGame g;
    // The backup case gets a sound game under a .BAK name, so it is the name that causes the
    // refusal and not the contents.
    const std::string path = c.game_name == "GHSAVE1.SAV" ? g.game : g.dir.write("SAVES/" + c.game_name, g.original);
    data::ProgramState state = g.state();
    platform::BinaryFile file = data::open_saved_game(path).value();
    EXPECT_EQ(outcome_text(data::write_saved_game(state, file, path, c.doing, c.planned)), c.message);
    EXPECT_EQ(fixtures::read_file(path), g.original);
  }
}

// What is in the way of the journal is named, and nothing is written, not
// even the backup.
TEST(GameWrite, ALeftoverWhereTheJournalGoesIsNamed) {
  for (const std::string& leftover :
       {platform::journal_name("GHSAVE1.SAV"), platform::unfinished_journal_name("GHSAVE1.SAV")}) {
    SCOPED_TRACE(leftover);
    OpenGame g;
    // A directory, which cannot be read as a journal or replaced by writing a file of that name.
    g.dir.make_directory("SAVES/" + leftover);
    data::ProgramState state = g.state();
    platform::BinaryFile file = g.open();
    EXPECT_EQ(outcome_text(data::write_saved_game(state, file, g.game, "save the party", batch_at({10}))),
              "GHSAVE1.SAV not changed: " + leftover + " is still there.");
    EXPECT_EQ(fixtures::read_file(g.game), g.original);
    EXPECT_FALSE(std::filesystem::exists(g.saves + "GHSAVE1.BAK"));
  }
}

TEST(GameWrite, AFullDiskGivesTheSystemsReasonAndItsNumber) {
  OpenGame g;
  data::ProgramState state = g.state();
  // With backups on, the copy of the whole game would meet the size limit first, and the refusal
  // would be about the backup instead of the write.
  state.backups = data::Backups(false);
  platform::BinaryFile file = g.open();
  platform::Done written;
  {
    // Bytes 4 to 7 lie below the limit of 20 and the place at 30 lies above it. The limit ends
    // with this block, so it no longer applies when the results are checked.
    const test_support::FileSizeLimit limit(20);
    written = data::write_saved_game(state, file, g.game, "transfer the party", batch_at({4, 30}));
  }
  ASSERT_FALSE(written);
  EXPECT_EQ(written.refusal().message,
            std::string("Could not transfer the party to GHSAVE1.SAV: ") + std::strerror(EFBIG));
  EXPECT_EQ(written.refusal().error_number, EFBIG);
  EXPECT_EQ(fixtures::read_file(g.game), g.original) << "the first place is put back";
}

TEST(GameWrite, TheWordingOfAFailureSaysWhetherTheFileIsAsItWas) {
  EXPECT_EQ(data::write_refusal("/g/SAVES/GHSAVE1.SAV", "save the party", {"Disk full", ENOSPC}),
            (platform::Refusal{"Could not save the party to GHSAVE1.SAV: Disk full", ENOSPC}));
  // The third value marks a file that did not get its old bytes back. The wording then drops what
  // was being done and says that the file is changed in part; the mark and the error number are
  // both passed on.
  EXPECT_EQ(data::write_refusal("/g/SAVES/GHSAVE1.SAV", "save the party", {"Disk full", ENOSPC, true}),
            (platform::Refusal{"GHSAVE1.SAV is changed in part: Disk full", ENOSPC, true}));
}

}  // namespace

namespace {

// Every batch, whichever command makes it, is flushed with fdatasync after
// its last place and before its journal goes.
TEST(GameWrite, EveryBatchIsFlushedAfterItsLastWrite) {
  for (const auto& offsets : {std::initializer_list<std::uint64_t>{10}, {4, 30, 200}}) {
    OpenGame g;
    data::ProgramState state = g.state();
    test_support::FileCallFaults calls;
    // The state holds a pointer to this recorder, so the recorder has to live as long as the
    // writes that use the state.
    state.file_calls = &calls;
    platform::BinaryFile file = g.open();
    ASSERT_EQ(outcome_text(data::write_saved_game(state, file, g.game, "save the party", batch_at(offsets))), "done");
    const std::vector<std::string>& made = calls.calls();
    // The search runs backwards to find the last write. base() of a reverse iterator points one
    // past the element found, so one is taken off to land on the write itself.
    const auto last_write = std::find(made.rbegin(), made.rend(), "write").base() - 1;
    ASSERT_NE(last_write + 1, made.end());
    EXPECT_EQ(*(last_write + 1), "sync_data");
    EXPECT_EQ(*(last_write + 2), "remove") << "the journal goes once the places are on disk";
    // Counts over as many calls as there are places, ending at the last write. With three places
    // that is last_write - 2 to last_write, and a count of 3 shows that no other call came between
    // them.
    EXPECT_EQ(std::count(last_write - static_cast<std::ptrdiff_t>(offsets.size()) + 1, last_write + 1, "write"),
              static_cast<std::ptrdiff_t>(offsets.size()));
  }
}

// A flush that fails is a save that failed, worded as any other: the file
// gets its bytes back and no journal is left.
TEST(GameWrite, AFailedFlushIsAFailedSave) {
  OpenGame g;
  data::ProgramState state = g.state();
  // A first save that succeeds records its calls, so that the position of the flush is found and
  // not fixed in the test. The same save is then repeated with the call at that position failing.
  test_support::FileCallFaults counting;
  state.file_calls = &counting;
  {
    platform::BinaryFile file = g.open();
    ASSERT_TRUE(data::write_saved_game(state, file, g.game, "save the party", batch_at({4, 30})));
  }
  const auto flush = static_cast<std::size_t>(
      std::find(counting.calls().begin(), counting.calls().end(), "sync_data") - counting.calls().begin());
  // Undoes the first save; otherwise the bytes of the batch would already be in the game and the
  // comparison below could not show that they were put back.
  fixtures::write_file(g.game, g.original);
  const test_support::FileCallFaults failing = test_support::FileCallFaults::failing(flush, EIO);
  state.file_calls = &failing;
  platform::BinaryFile file = g.open();
  const platform::Done saved = data::write_saved_game(state, file, g.game, "save the party", batch_at({4, 30}));
  EXPECT_EQ(outcome_text(saved), std::string("Could not save the party to GHSAVE1.SAV: ") + std::strerror(EIO));
  EXPECT_EQ(fixtures::read_file(g.game), g.original);
  EXPECT_FALSE(std::filesystem::exists(g.saves + ".GHSAVE1.SAV.journal"));
}

}  // namespace
