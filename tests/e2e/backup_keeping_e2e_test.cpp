// The backups through the real program: a backup that cannot be made, or a
// save that is refused, costs no older backup however often it is tried,
// and a kill at any rename of the rotation costs none at the next save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/backup_history.h"
#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/run_without_terminal.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "platform/intent_journal.h"
#include "support/case_names.h"
#include "support/directory_snapshot.h"
#include "support/kept_runs.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// The saved game as run `run` left it: florins `run`.
fixtures::Bytes run_bytes(int run) {
  fixtures::SavedGameFixture game = test_support::saved_game("The Lone Pilgrim", 2);
  game.party_values.florins = static_cast<std::int16_t>(run);
  return fixtures::saved_game_bytes(game);
}

// SAVES/GHSAVE01.SAV (florins 100) with the backups of ten runs, the newest
// run 0, and an import that sets the florins to 7.
class KeptBackups : public testing::Test {
 protected:
  KeptBackups() {
    dir_.make_directory("SAVES");
    dir_.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
    fixtures::write_file(game(), run_bytes(100));
    for (int number = 0; number < data::kept_backups; ++number) {
      fixtures::write_file(data::numbered_backup_path(game(), number), run_bytes(number));
    }
    write_edit();
  }

  // An export of the save as it is now, its florins set to 7: edit.json.
  void write_edit() const {
    const Finished exported = editor({"--export", "GHSAVE01.SAV", "-o", dir_.path() + "game.json"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    fixtures::Bytes json = fixtures::read_file(dir_.path() + "game.json");
    std::string text(json.begin(), json.end());
    const std::size_t florins = text.find("\"florins\": ");
    ASSERT_NE(florins, std::string::npos);
    text.replace(florins, text.find(',', florins) - florins, "\"florins\": 7");
    dir_.write("edit.json", fixtures::Bytes(text.begin(), text.end()));
  }

  std::string game() const { return dir_.path() + "SAVES/GHSAVE01.SAV"; }
  Finished editor(const std::vector<std::string>& arguments, const std::vector<std::string>& wrapper = {}) const {
    std::vector<std::string> command = wrapper;
    command.push_back(GRIMHOLT_EDITOR_BINARY);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run_without_terminal(command, dir_.path());
  }
  Finished import(const std::vector<std::string>& wrapper = {}) const {
    return editor({"--import", "GHSAVE01.SAV", dir_.path() + "edit.json"}, wrapper);
  }
  std::vector<int> backups() const { return test_support::runs_in_backups(game(), run_bytes); }

  fixtures::TempDir dir_;
};

struct RefusedCase {
  const char* what;
  std::function<void(const fixtures::TempDir&)> prepare;
  std::vector<std::string> wrapper;
  const char* message;
  // What the editor's start says first, if anything.
  const char* start_message = nullptr;
  // What the command line says instead of `message`, if it differs.
  const char* command_line_message = nullptr;
};

const RefusedCase kRefusedCases[] = {
    // A saved game of two characters is some 1,500 bytes long.
    {"full disk",
     [](const fixtures::TempDir&) {},
     {"/usr/bin/prlimit", "--fsize=1024", "--"},
     "Could not back up GHSAVE01.SAV to GHSAVE01.BAK: File too large"},
    {"a directory in the backups' way",
     [](const fixtures::TempDir& dir) {
       std::filesystem::remove(dir.path() + "SAVES/GHSAVE01.B05");
       dir.make_directory("SAVES/GHSAVE01.B05");
     },
     {},
     "Could not back up GHSAVE01.SAV: GHSAVE01.B05: Is a directory"},
    {"a damaged journal",
     [](const fixtures::TempDir& dir) {
       dir.write("SAVES/" + platform::journal_name("GHSAVE01.SAV"), {1, 2, 3});
     },
     {},
     "GHSAVE01.SAV not changed: .GHSAVE01.SAV.journal is still there.",
     ".GHSAVE01.SAV.journal is damaged - GHSAVE01.SAV is left as it is.",
     ".GHSAVE01.SAV.journal is damaged - GHSAVE01.SAV is left as it is. GHSAVE01.SAV may be written in part: look at "
     "it, then remove .GHSAVE01.SAV.journal (--restore puts a backup back)."},
};

class RefusedImports : public KeptBackups, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImports, FiveTriesKeepEveryBackup) {
  GetParam().prepare(dir_);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir_.path());
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE(attempt);
    const Finished finished = import(GetParam().wrapper);
    EXPECT_EQ(finished.status, 1);
    const char* message = GetParam().command_line_message ? GetParam().command_line_message : GetParam().message;
    EXPECT_NE(finished.err.find(message), std::string::npos) << finished.err;
    EXPECT_EQ(test_support::snapshot_of(dir_.path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(E2e, RefusedImports, testing::ValuesIn(kRefusedCases),
                         test_support::NamedAfter<&RefusedCase::what>{});

class RefusedSaves : public KeptBackups, public testing::WithParamInterface<RefusedCase> {};

// Four F10 in one run of the editor, each refused: nothing changes.
TEST_P(RefusedSaves, FourTriesInOneRunKeepEveryBackup) {
  GetParam().prepare(dir_);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir_.path());
  TmuxOptions options;
  options.working_directory = dir_.path();
  options.command = {"sh", "-c", "\"$@\"; echo \"exit=$?\"; exec sleep 60", "sh"};
  options.command.insert(options.command.end(), GetParam().wrapper.begin(), GetParam().wrapper.end());
  options.command.push_back(GRIMHOLT_EDITOR_BINARY);
  TmuxSession session(options);
  if (GetParam().start_message != nullptr) {
    ASSERT_TRUE(press(session, {}, GetParam().start_message));
    session.send_keys({"Escape"});
  }
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(type_character_name(session, "Jo"));
  for (int attempt = 0; attempt < 4; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
    ASSERT_TRUE(press(session, {"y"}, GetParam().message));
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until([&] { return session.dump().find(GetParam().message) == std::string::npos; }))
        << session.dump();
  }
  ASSERT_TRUE(press(session, {"Escape", "y", "m", "Escape"}, "Edit Characters or Party"));
  ASSERT_TRUE(press(session, {"q"}, "exit=0"));
  EXPECT_EQ(test_support::snapshot_of(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(E2e, RefusedSaves, testing::ValuesIn(kRefusedCases),
                         test_support::NamedAfter<&RefusedCase::what>{});

// The import killed (SIGKILL, by strace) as it enters each of its renames:
// the nine of the rotation and the backup's own. The next import keeps ten
// backups: the save as it was, then runs 0 to 8.
TEST_F(KeptBackups, AKillAtEachRenameOfTheRotationCostsNothingAtTheNextSave) {
  const fixtures::Bytes saved = [&] {
    fixtures::TempDir scratch;
    std::filesystem::copy(dir_.path(), scratch.path(), std::filesystem::copy_options::recursive);
    EXPECT_EQ(run_without_terminal({GRIMHOLT_EDITOR_BINARY, "--import", "GHSAVE01.SAV", scratch.path() + "edit.json"},
                                   scratch.path())
                  .status,
              0);
    return fixtures::read_file(scratch.path() + "SAVES/GHSAVE01.SAV");
  }();
  const std::vector<int> after_next_save = {100, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int rename = 1; rename <= data::kept_backups; ++rename) {
    SCOPED_TRACE("killed at rename " + std::to_string(rename));
    fixtures::write_file(game(), run_bytes(100));
    for (int number = 0; number < data::kept_backups; ++number) {
      fixtures::write_file(data::numbered_backup_path(game(), number), run_bytes(number));
    }
    const Finished killed =
        import({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                "inject=rename,renameat,renameat2:signal=KILL:when=" + std::to_string(rename)});
    ASSERT_NE(killed.status, 0) << killed.out << killed.err;
    EXPECT_EQ(fixtures::read_file(game()), run_bytes(100));

    const Finished next = import();
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(backups(), after_next_save);
    EXPECT_EQ(fixtures::read_file(game()), saved);
  }
}

// A game its newest backup already holds gets no new backup: the numbers
// stay, and the older runs with them.
TEST_F(KeptBackups, NoNewBackupOfWhatTheNewestHolds) {
  fixtures::write_file(game(), run_bytes(0));
  write_edit();
  const Finished finished = import();
  EXPECT_EQ(finished.status, 0) << finished.err;
  EXPECT_EQ(backups(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace e2e
