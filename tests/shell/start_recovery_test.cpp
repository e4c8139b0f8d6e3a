// At start, a save that a crash cut short is put back and the user told.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "game_directory.h"
#include "platform/intent_journal.h"
#include "platform/write_batch.h"
#include "support/file_call_faults.h"
#include "support/keys.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

class StartRecovery : public shell_tests::GameDirectoryTest {
 protected:
  StartRecovery() {
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
    game_path = saves + "GHSAVE2.SAV";
    before = fixtures::read_file(game_path);
  }

  // A save of two records into GHSAVE2.SAV that dies after the first.
  void save_cut_short() {
    platform::BinaryFile file =
        std::move(platform::BinaryFile::open(game_path, platform::FileMode::read_write)).value();
    platform::WriteBatch batch;
    data::RecordBytes record;
    record.fill(0xAB);
    batch.add(data::save_layout::record_offset(0), record);
    batch.add(data::save_layout::record_offset(1), record);
    // create, write, sync, rename, sync, then the first record: dead after it.
    (void)batch.write_into(file, game_path, test_support::FileCallFaults::killed({6, false}));
    ASSERT_NE(fixtures::read_file(game_path), before);
  }

  // The message box's line on the first screen that waits for a key.
  std::string first_message() {
    std::string message;
    bool seen = false;
    terminal.probe([&](const test_support::ScriptedTerminal& t) {
      if (!seen) message = t.row_text(9);
      seen = true;
    });
    terminal.type({keys::escape, letter('q')});
    EXPECT_EQ(run(), 0);
    return message;
  }

  std::string journal() const { return saves + platform::journal_name("GHSAVE2.SAV"); }

  std::string game_path;
  fixtures::Bytes before;
};

TEST_F(StartRecovery, ASaveCutShortIsPutBackAndTheUserToldOnce) {
  save_cut_short();
  EXPECT_NE(first_message().find("GHSAVE2.SAV is back as it was before its last save, which was cut short."),
            std::string::npos);
  EXPECT_EQ(fixtures::read_file(game_path), before);
  EXPECT_FALSE(std::filesystem::exists(journal()));

  // The next start has nothing to say.
  test_support::ScriptedTerminal next;
  next.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.row_text(9).find("GHSAVE2.SAV"), std::string::npos) << t.dump();
  });
  next.type(letter('q'));
  EXPECT_EQ(shell::run_program(next, printer, dir.path(), collect_output()), 0);
}

TEST_F(StartRecovery, ADamagedJournalIsReportedAndTheSaveLeftAlone) {
  save_cut_short();
  fixtures::Bytes damaged = fixtures::read_file(journal());
  damaged.back() ^= 0x01;
  fixtures::write_file(journal(), damaged);
  const fixtures::Bytes cut_short = fixtures::read_file(game_path);
  EXPECT_NE(first_message().find(".GHSAVE2.SAV.journal is damaged - GHSAVE2.SAV is left as it is."), std::string::npos);
  EXPECT_EQ(fixtures::read_file(game_path), cut_short);
  EXPECT_EQ(fixtures::read_file(journal()), damaged);
}

}  // namespace
