#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character_editor_fixture.h"
#include "data/backups.h"
#include "data/character_file.h"
#include "data/save_layout.h"
#include "editors/character_editor.h"

namespace editors_test {
namespace {

namespace keys = term::keys;

class CharacterSaving : public CharacterEditorTest {
 protected:
  std::string backup() const { return dir.path() + "GHSAVE01.BAK"; }

  // Puts the typed name into the name field and saves with F10 and y.
  void save_name(std::string_view name) {
    terminal.type({letter('E'), keys::f6});
    for (char c : name) terminal.type(letter(c));
    terminal.type({keys::f10, letter('y')});
  }

  void note_screen(std::string& screen) {
    terminal.probe([&screen](const term::ScriptedTerminal& t) { screen = t.dump(); });
  }
};

// The first save of the run backs the file up as it was; the second save
// leaves that backup alone. --no-backup makes none.
TEST_F(CharacterSaving, FirstSaveOfTheRunMakesTheBackup) {
  struct Case {
    const char* what;
    bool make_backups;
  };
  for (const Case c : {Case{"backups on", true}, Case{"--no-backup", false}}) {
    SCOPED_TRACE(c.what);
    load(game_of({character("Anna")}));
    state.backups = data::Backups(c.make_backups);
    save_name("Xav");
    save_name("Yves");
    terminal.type(letter('M'));

    editors::character_editor(state);
    EXPECT_TRUE(terminal.script_done());
    const fixtures::Bytes now = fixtures::read_file(path);
    EXPECT_EQ(now[data::save_layout::record_offset(0) + data::record_layout::char_name], 'Y');
    if (c.make_backups) {
      EXPECT_EQ(fixtures::read_file(backup()), before);
    } else {
      EXPECT_FALSE(std::filesystem::exists(backup()));
    }
    std::filesystem::remove(backup());
  }
}

// A backup that cannot be made stops the save with a message naming the
// file and the reason; the edit stays in the form, so once the cause is
// gone F10 saves it.
TEST_F(CharacterSaving, BackupThatCannotBeMadeKeepsTheEditAndWritesNothing) {
  load(game_of({character("Anna")}));
  dir.make_directory("GHSAVE01.BAK");
  save_name("Xav");
  std::string message;
  note_screen(message);
  terminal.type(keys::escape);
  std::string form;
  fixtures::Bytes file_after_refusal;
  terminal.probe([&](const term::ScriptedTerminal& t) {
    form = t.dump();
    file_after_refusal = fixtures::read_file(path);
    std::filesystem::remove(backup());
  });
  terminal.type({keys::f10, letter('y'), letter('M')});

  editors::character_editor(state);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_NE(message.find("Could not back up GHSAVE01.SAV to GHSAVE01.BAK: Is a directory"), std::string::npos)
      << message;
  EXPECT_EQ(file_after_refusal, before);
  EXPECT_NE(form.find("Press the F10 key to save"), std::string::npos) << "the form runs again\n" << form;
  EXPECT_EQ(form.find("Could not back up"), std::string::npos) << form;
  EXPECT_NE(form.find("Xav" + std::string(21, ' ')), std::string::npos) << "the edit kept\n" << form;
  EXPECT_EQ(fixtures::read_file(backup()), before);
  EXPECT_EQ(fixtures::read_file(path)[data::save_layout::record_offset(0) + data::record_layout::char_name], 'X');
}

// A record the file no longer holds whole cannot be written: the message
// says so, the edit stays in the form, and Escape then throws it away by
// reading the record again, which ends the editor with its own message.
TEST_F(CharacterSaving, RefusedWriteKeepsTheEditUntilAbandoned) {
  load(game_of({character("Anna"), character("Bert")}));
  const auto cut = static_cast<std::size_t>(data::save_layout::record_offset(0)) + 10;
  terminal.type({letter('E'), keys::f6, letter('Z')});
  terminal.probe([&](const term::ScriptedTerminal&) { std::filesystem::resize_file(path, cut); });
  terminal.type({keys::f10, letter('y')});
  std::string message;
  note_screen(message);
  terminal.type(keys::escape);
  std::string form;
  note_screen(form);
  terminal.type({keys::escape, letter('y')});
  std::string unreadable;
  note_screen(unreadable);
  terminal.type(keys::escape);

  editors::character_editor(state);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_NE(message.find("The character in slot 0 could not be saved to GHSAVE01.SAV"), std::string::npos)
      << message;
  EXPECT_NE(form.find("Z" + std::string(23, ' ')), std::string::npos) << "the edit kept\n" << form;
  EXPECT_NE(unreadable.find(data::record_unreadable_text(kGameFile, 0)), std::string::npos) << unreadable;
  fixtures::Bytes expected = before;
  expected.resize(cut);
  EXPECT_EQ(fixtures::read_file(path), expected);
}

}  // namespace
}  // namespace editors_test
