// What every command that writes an edit into a saved game guarantees,
// whichever it is: it backs the file up before its first write, it writes
// nothing over another program's change, and a write that fails is
// reported with the edit kept. One row per writer; a new writer gets the
// guarantees checked by adding its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/edit_characters.h"
#include "commands/edit_party.h"
#include "commands/session_run.h"
#include "commands/transfer_party.h"
#include "data/backups.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/save_layout.h"
#include "platform/paths.h"
#include "editors/character_editor_fixture.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"
#include "support/other_program.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
namespace layout = data::save_layout;

class WriterGuarantees;

struct Writer {
  const char* name;
  commands::Command command;
  // Makes the games and loads the current one: the file the write goes to.
  std::string (WriterGuarantees::*set_up)();
  // The keys that make the edit, and those that then save it.
  std::vector<term::Key> edit;
  std::vector<term::Key> save;
  // The keys that end the command once a refused save's message is
  // dismissed, writing nothing; and once a save went in.
  std::vector<term::Key> leave_after_refusal;
  std::vector<term::Key> leave_after_save;
  // What the screen shows of the edit after a refused save's message: the
  // form back with the edit in it. Empty for a writer with no form.
  std::string edit_kept;
  // "Could not DOING to FILE: ..."
  std::string_view doing;
  // A byte the write relies on but does not write, where another program
  // writes.
  std::uint64_t relied_on;
  // The room on the disk with which the write fails part of the way.
  std::uint64_t disk_room;
  // An editor's save merges the edit with a change another program wrote
  // into the open file, rather than refuse it.
  bool merges = false;
  friend void PrintTo(const Writer& w, std::ostream* out) { *out << w.name; }
};

class WriterGuarantees : public CharacterEditorTest {
 public:
  // The character editor on slot 2 of three, whose record lies above room
  // for the journal of its save.
  std::string character_game() {
    load(game_of({character("Anna"), character("Bert"), character("Cora")}));
    state.current_slot = 2;
    return game_path;
  }

  std::string party_game() {
    fixtures::SavedGameFixture game = game_of({character("Anna")});
    game.party_values = {123, 7, 5, 4567, 234, 9};
    load(game);
    return game_path;
  }

  // GHSAVE01.SAV loaded, its party copied into GHSAVE02.SAV's members.
  std::string transfer_games() {
    fixtures::SavedGameFixture source = game_of({character("Anna"), character("Bert"), character("Cora")});
    source.party_slots = {0, 1};
    fixtures::SavedGameFixture destination = game_of({character("Xena"), character("Yuri"), character("Zoe")});
    destination.game_name = "Other";
    destination.party_slots = {0, 2};
    const std::string destination_path = dir.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(destination));
    load(source);
    state.games = data::list_saved_games(saves, data::read_saves_folder(saves));
    return destination_path;
  }

 protected:
  void SetUp() override { written = (this->*writer().set_up)(); }

  const Writer& writer() const { return writer_; }
  void use(const Writer& writer) { writer_ = writer; }

  void type(const std::vector<term::Key>& keys) {
    for (const term::Key key : keys) terminal.type(key);
  }
  void note_screen(std::string& screen) {
    terminal.probe([&screen](const test_support::ScriptedTerminal& t) { screen = t.dump(); });
  }
  void run() { commands_test::run_command(kit, state, writer().command); }

  // Dismisses a refused write's message and leaves the command: `after` is
  // the screen then, for a writer whose form comes back.
  void dismiss_and_leave(std::string& after) {
    terminal.type(keys::escape);
    if (!writer().edit_kept.empty()) note_screen(after);
    type(writer().leave_after_refusal);
  }
  void expect_edit_kept(const std::string& after) const {
    if (writer().edit_kept.empty()) return;
    EXPECT_NE(after.find("Press the F10 key to save"), std::string::npos) << "the form runs again\n" << after;
    EXPECT_NE(after.find(writer().edit_kept), std::string::npos) << "the edit kept\n" << after;
  }
  std::string file_name() const { return platform::file_name_of(written); }
  // Every file of SAVES/ but the one written, and its bytes.
  std::map<std::string, fixtures::Bytes> other_files() const {
    std::map<std::string, fixtures::Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      if (entry.path().string() != written) files[entry.path().filename().string()] = fixtures::read_file(entry.path());
    }
    return files;
  }
  std::string backup() const { return data::backup_path(written); }

  std::string written;
  Writer writer_{};
};

class EveryWriter : public WriterGuarantees, public testing::WithParamInterface<Writer> {
 protected:
  void SetUp() override {
    use(testing::WithParamInterface<Writer>::GetParam());
    WriterGuarantees::SetUp();
  }
};

std::vector<term::Key> keys_of(std::string_view text) {
  std::vector<term::Key> typed;
  for (const char c : text) typed.push_back(letter(c));
  return typed;
}

std::vector<term::Key> choose_destination() {
  // The list that opens by itself closed, the name typed and accepted.
  std::vector<term::Key> typed = {keys::escape, keys::f6};
  for (const term::Key key : keys_of("GHSAVE02.SAV")) typed.push_back(key);
  typed.push_back(keys::enter);
  return typed;
}

const Writer kWriters[] = {
    {"character_editor", commands::edit_characters, &WriterGuarantees::character_game,
     {letter('E'), keys::f6, letter('Z'), letter('e'), letter('d')},
     {keys::f10, letter('y')},
     {keys::escape, letter('y'), letter('M')},
     {letter('M')},
     "Zed" + std::string(21, ' '),
     "save the character",
     layout::record_offset(2) + data::record_layout::age,
     layout::record_offset(2),
     true},
    {"party_editor", commands::edit_party, &WriterGuarantees::party_game,
     keys_of("999"),
     {keys::f10, letter('y')},
     {keys::escape, letter('y')},
     {},
     "Florins:  999",
     "save the party",
     layout::fame,
     layout::fame,
     true},
    // Asked about fame and fortune after the destination is read.
    {"party_transfer", commands::transfer_party, &WriterGuarantees::transfer_games,
     choose_destination(),
     {letter('n')},
     {},
     {keys::enter},
     "",
     "transfer the party",
     layout::game_name,
     layout::record_offset(2)},
};

// The file as it was before the run's first write is kept beside it, and a
// second write leaves that backup alone; with --no-backup there is none.
// No other file is backed up or changed.
TEST_P(EveryWriter, BacksTheFileUpBeforeItsFirstWrite) {
  const auto others = other_files();
  for (const bool make_backups : {true, false}) {
    SCOPED_TRACE(make_backups ? "backups on" : "--no-backup");
    const fixtures::Bytes before = fixtures::read_file(written);
    std::filesystem::remove(backup());
    state.backups = data::Backups(make_backups);
    for (int run_number = 0; run_number < 2; ++run_number) {
      type(writer().edit);
      type(writer().save);
      type(writer().leave_after_save);
      run();
    }
    EXPECT_NE(fixtures::read_file(written), before);
    if (make_backups) {
      EXPECT_EQ(fixtures::read_file(backup()), before);
    } else {
      EXPECT_FALSE(std::filesystem::exists(backup()));
    }
    std::filesystem::remove(backup());
    EXPECT_EQ(other_files(), others);
    fixtures::write_file(written, before);
  }
}

// A write the disk cannot take is reported with its reason; the file is as
// it was (what went in is put back), so is every other, and the edit stays
// in the form.
TEST_P(EveryWriter, AFailedWriteIsReportedAndKeepsTheEdit) {
  const fixtures::Bytes before = fixtures::read_file(written);
  const auto others = other_files();
  state.backups = data::Backups(false);
  type(writer().edit);
  type(writer().save);
  std::string message, after;
  note_screen(message);
  dismiss_and_leave(after);
  {
    const test_support::FileSizeLimit limit(writer().disk_room);
    run();
  }
  const std::string reason = "Could not " + std::string(writer().doing) + " to " + file_name() + ": File too large";
  EXPECT_NE(message.find(reason), std::string::npos) << message;
  expect_edit_kept(after);
  EXPECT_EQ(fixtures::read_file(written), before);
  EXPECT_EQ(other_files(), others);
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, testing::ValuesIn(kWriters), test_support::NamedAfter<&Writer::name>{});

// Each writer against each thing another program does to the file between
// the read and the write.
struct OverAnotherProgram {
  Writer writer;
  test_support::OtherProgramCase other;
  friend void PrintTo(const OverAnotherProgram& c, std::ostream* out) { *out << c.writer.name << ' ' << c.other.name; }
};

std::vector<OverAnotherProgram> writers_over_other_programs() {
  std::vector<OverAnotherProgram> cases;
  for (const Writer& writer : kWriters) {
    for (const test_support::OtherProgramCase& other : test_support::kOtherPrograms) {
      // Merged instead (EveryEditor.MergesAChangeWrittenInPlace).
      if (writer.merges && other.does == test_support::OtherProgram::changes_in_place) continue;
      cases.push_back({writer, other});
    }
  }
  return cases;
}

class EveryWriterOverAnotherProgram : public WriterGuarantees,
                                      public testing::WithParamInterface<OverAnotherProgram> {
 protected:
  void SetUp() override {
    use(testing::WithParamInterface<OverAnotherProgram>::GetParam().writer);
    WriterGuarantees::SetUp();
  }
  const test_support::OtherProgramCase& other() const {
    return testing::WithParamInterface<OverAnotherProgram>::GetParam().other;
  }
};

// Nothing is written and no backup made; the other program's bytes stay
// and the edit stays in the form. Run again, the edit goes in over the
// other program's change, which stays.
TEST_P(EveryWriterOverAnotherProgram, WritesNothingAndKeepsTheEdit) {
  constexpr std::uint8_t kTheirs = 0x4D;
  std::optional<fixtures::Bytes> theirs;
  type(writer().edit);
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    theirs = test_support::other_program(other().does, written, writer().relied_on, kTheirs);
  });
  type(writer().save);
  std::string message, after;
  note_screen(message);
  dismiss_and_leave(after);
  run();

  EXPECT_NE(message.find(file_name() + other().message_after_name), std::string::npos) << message;
  expect_edit_kept(after);
  if (theirs) {
    EXPECT_EQ(fixtures::read_file(written), *theirs);
  } else {
    EXPECT_FALSE(std::filesystem::exists(written)) << "nothing made in its place";
  }
  EXPECT_FALSE(std::filesystem::exists(backup())) << "no backup for a write refused";
  if (other().does != test_support::OtherProgram::changes_in_place) return;

  type(writer().edit);
  type(writer().save);
  type(writer().leave_after_save);
  run();
  const fixtures::Bytes now = fixtures::read_file(written);
  EXPECT_NE(now, *theirs) << "the edit went in";
  EXPECT_EQ(now.at(writer().relied_on), kTheirs) << "over the other program's change";
}

// An editor's save over a change another program wrote into the open file
// goes in at once: the edit's field and the other program's byte are both
// in the file, the rest as the other program left it.
class EveryEditor : public EveryWriter {};

std::vector<Writer> editors() {
  std::vector<Writer> merging;
  std::ranges::copy_if(kWriters, std::back_inserter(merging), &Writer::merges);
  return merging;
}

TEST_P(EveryEditor, MergesAChangeWrittenInPlace) {
  constexpr std::uint8_t kTheirs = 0x4D;
  std::optional<fixtures::Bytes> theirs;
  type(writer().edit);
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    theirs = test_support::other_program(test_support::OtherProgram::changes_in_place, written, writer().relied_on,
                                         kTheirs);
  });
  type(writer().save);
  type(writer().leave_after_save);
  run();
  const fixtures::Bytes now = fixtures::read_file(written);
  EXPECT_NE(now, *theirs) << "the edit went in";
  EXPECT_EQ(now.at(writer().relied_on), kTheirs) << "beside the other program's change";
  std::size_t differing = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != (*theirs)[i] ? 1 : 0;
  EXPECT_LE(differing, 4u) << "only the edit's bytes written";
}

INSTANTIATE_TEST_SUITE_P(Editors, EveryEditor, testing::ValuesIn(editors()), test_support::NamedAfter<&Writer::name>{});

std::string case_name(const testing::TestParamInfo<OverAnotherProgram>& c) {
  return std::string(c.param.writer.name) + "_" + c.param.other.name;
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriterOverAnotherProgram, testing::ValuesIn(writers_over_other_programs()),
                         case_name);

}  // namespace
}  // namespace editors_test
