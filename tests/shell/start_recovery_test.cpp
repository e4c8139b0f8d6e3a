// At start, a save that a crash cut short is put back and the user told.

#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Many journals that are not applied give one box, which names them by
// their reason; one Escape leads on to the menu.
TEST_F(StartRecovery, ManyJournalsLeftAloneGiveOneBox) {
  for (int i = 0; i < 60; ++i) {
    const std::string name = "GHSAVE" + std::to_string(10 + i) + ".SAV";
    fixtures::write_file(saves + platform::journal_name(name), {1, 2, 3});
  }
  fixtures::write_file(saves + platform::journal_name("GHSAVE2.SAV"), fixtures::Bytes(40, 7));
  ::chmod((saves + platform::journal_name("GHSAVE2.SAV")).c_str(), 0660);
  std::string box;
  bool seen = false;
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    if (!seen) box = t.dump();
    seen = true;
  });
  terminal.type(keys::escape);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.dump().find("journals are not applied"), std::string::npos) << t.dump();
  });
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_NE(box.find("61 journals are not applied; their games are left as they are:"), std::string::npos) << box;
  EXPECT_NE(box.find("damaged: .GHSAVE10.SAV.journal .GHSAVE11.SAV.journal"), std::string::npos) << box;
  EXPECT_NE(box.find("writable by others: .GHSAVE2.SAV.journal"), std::string::npos) << box;
  EXPECT_NE(box.find(" more"), std::string::npos) << box;
  EXPECT_EQ(fixtures::read_file(game_path), before);
}

}  // namespace
