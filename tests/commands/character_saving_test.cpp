#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/edit_characters.h"
#include "commands/session_run.h"
#include "data/backups.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"
#include "support/not_writable.h"

namespace editors_test {
namespace {

namespace keys = term::keys;

class CharacterSaving : public CharacterEditorTest {
 protected:
  std::string backup() const { return saves + "GHSAVE01.BAK"; }

  // Puts the typed name into the name field and saves with F10 and y.
  void save_name(std::string_view name) {
    terminal.type({letter('E'), keys::f6});
    for (char c : name) terminal.type(letter(c));
    terminal.type({keys::f10, letter('y')});
  }

  void note_screen(std::string& screen) {
    terminal.probe([&screen](const test_support::ScriptedTerminal& t) { screen = t.dump(); });
  }

  // What a refused save showed, and the form and the file once the refusal
  // was dismissed.
  struct AfterRefusal {
    std::string message;
    std::string form;
    fixtures::Bytes file;
  };
  // Notes the refusal the keys typed so far lead to and dismisses it; then
  // notes the form and the file, lets `mend` take the cause away, saves
  // again with F10 and y and leaves with M.
  AfterRefusal run_saving_again_after_refusal(const std::function<void()>& mend) {
    AfterRefusal after;
    note_screen(after.message);
    terminal.type(keys::escape);
    terminal.probe([&](const test_support::ScriptedTerminal& t) {
      after.form = t.dump();
      after.file = fixtures::read_file(game_path);
      mend();
    });
    terminal.type({keys::f10, letter('y'), letter('M')});
    commands_test::run_command(kit, state, commands::edit_characters);
    return after;
  }
};

// The backup and the write keep the editor from reading keys for a while:
// the answered question is off the terminal before either begins.
TEST_F(CharacterSaving, TheScreenIsShownBeforeTheBackupAndTheWrite) {
  load(game_of({character("Anna")}));
  std::vector<std::string> screens;
  terminal.watch_flushes([&](const test_support::ScriptedTerminal& t) {
    EXPECT_FALSE(std::filesystem::exists(backup()));
    EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
    screens.push_back(t.row_text(24));
  });
  save_name("Xav");
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].find("Do you want to exit"), std::string::npos) << screens[0];
  EXPECT_TRUE(std::filesystem::exists(backup()));
}

// The copy of a file of some size takes a while: a banner is on the
// terminal before it starts, and only for the save that makes the backup.
TEST_F(CharacterSaving, ALongBackupIsShownWithABannerBeforeItIsMade) {
  struct Case {
    const char* what;
    std::uintmax_t size;
    int banners;
  };
  for (const Case c : {Case{"a saved game", 0, 0}, Case{"stretched to 2 MiB", 2u << 20, 1}}) {
    SCOPED_TRACE(c.what);
    load(game_of({character("Anna")}));
    state.backups = data::Backups();
    if (c.size > 0) std::filesystem::resize_file(game_path, c.size);
    const fixtures::Bytes stretched = fixtures::read_file(game_path);
    int banners = 0;
    terminal.watch_flushes([&](const test_support::ScriptedTerminal& t) {
      if (t.row_text(12).find(" Backing up GHSAVE01.SAV - please wait ") == std::string::npos) return;
      ++banners;
      EXPECT_FALSE(std::filesystem::exists(backup()));
    });
    save_name("Xav");
    save_name("Yves");
    terminal.type(letter('M'));
    commands_test::run_command(kit, state, commands::edit_characters);
    EXPECT_EQ(banners, c.banners);
    EXPECT_EQ(fixtures::read_file(backup()), stretched);
    std::filesystem::remove(backup());
  }
}

// A backup that cannot be made stops the save with a message naming the
// file and the reason; the edit stays in the form, so once the cause is
// gone F10 saves it.
TEST_F(CharacterSaving, BackupThatCannotBeMadeKeepsTheEditAndWritesNothing) {
  load(game_of({character("Anna")}));
  dir.make_directory("SAVES/GHSAVE01.BAK");
  save_name("Xav");
  const auto [message, form, file_after_refusal] =
      run_saving_again_after_refusal([&] { std::filesystem::remove(backup()); });
  EXPECT_NE(message.find("Could not back up GHSAVE01.SAV to GHSAVE01.BAK: Is a directory"), std::string::npos)
      << message;
  EXPECT_EQ(file_after_refusal, game_bytes);
  EXPECT_NE(form.find("Press the F10 key to save"), std::string::npos) << "the form runs again\n" << form;
  EXPECT_EQ(form.find("Could not back up"), std::string::npos) << form;
  EXPECT_NE(form.find("Xav" + std::string(21, ' ')), std::string::npos) << "the edit kept\n" << form;
  EXPECT_EQ(fixtures::read_file(backup()), game_bytes);
  EXPECT_EQ(fixtures::read_file(game_path)[data::save_layout::record_offset(0) + data::record_layout::char_name], 'X');
}

// A save the file cannot take says why; the edit stays in the form and the
// file as it was, so once the cause is mended F10 saves the edit.
TEST_F(CharacterSaving, FailedSaveGivesTheReasonAndKeepsTheEdit) {
  // The third record: its journal (the old and the new bytes, some 1,200
  // bytes) fits below it.
  const std::uint64_t record = data::save_layout::record_offset(2);
  struct Case {
    const char* what;
    std::optional<std::uint64_t> room;  // the file size limit while saving
    std::optional<std::size_t> cut_to;  // the file's length while saving
    std::string message;
  };
  const Case cases[] = {
      // Room for the journal of the save, not for the record.
      {"disk fills during the write", record + 300, std::nullopt,
       "Could not save the character to GHSAVE01.SAV: short write, 300 of 554 bytes"},
      // By another program: the record read is no longer there.
      {"file cut short", std::nullopt, record + 10,
       "GHSAVE01.SAV was changed by another program since it was read - load again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(game_of({character("Anna"), character("Bert"), character("Cora")}));
    state.current_slot = 0;
    state.backups = data::Backups(false);
    std::optional<test_support::FileSizeLimit> limit;
    fixtures::Bytes file_while_saving;
    terminal.type({letter('N'), letter('N'), letter('E'), keys::f6, letter('Z'), letter('e'), letter('d')});
    terminal.probe([&](const test_support::ScriptedTerminal&) {
      if (c.room) limit.emplace(*c.room);
      if (c.cut_to) std::filesystem::resize_file(game_path, *c.cut_to);
      file_while_saving = fixtures::read_file(game_path);
    });
    terminal.type({keys::f10, letter('y')});
    const auto [message, form, file_after_refusal] = run_saving_again_after_refusal([&] {
      limit.reset();
      fixtures::write_file(game_path, game_bytes);
    });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(file_after_refusal, file_while_saving);
    EXPECT_NE(form.find("Press the F10 key to save"), std::string::npos) << "the form runs again\n" << form;
    EXPECT_NE(form.find("Zed" + std::string(21, ' ')), std::string::npos) << "the edit kept\n" << form;
    const fixtures::Bytes saved = fixtures::read_file(game_path);
    EXPECT_EQ(std::string(saved.begin() + static_cast<std::ptrdiff_t>(record + data::record_layout::char_name),
                          saved.begin() + static_cast<std::ptrdiff_t>(record + data::record_layout::char_name + 4)),
              std::string("Zed\0", 4));
  }
}

// After a refused save the user goes on where F10 was pressed, not at the
// name field.
// A save this user may not write opens all the same, to be looked at; its
// save is refused with the reason, the edit kept, nothing written.
TEST_F(CharacterSaving, ASaveThatCannotBeWrittenIsShownAndItsSaveRefused) {
  load(game_of({character("Anna")}));
  const test_support::NotWritable not_writable(game_path, {dir.path(), saves});
  std::string shown, message, form;
  note_screen(shown);
  terminal.type({letter('E'), keys::f6, letter('Z'), letter('e'), letter('d'), keys::f10, letter('y')});
  note_screen(message);
  terminal.type(keys::escape);
  note_screen(form);
  terminal.type({keys::escape, letter('y'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
  EXPECT_NE(shown.find("Anna"), std::string::npos) << shown;
  EXPECT_NE(message.find("GHSAVE01.SAV is read-only - it can only be viewed."), std::string::npos) << message;
  EXPECT_NE(form.find("Press the F10 key to save"), std::string::npos) << "the form runs again\n" << form;
  EXPECT_NE(form.find("Zed" + std::string(21, ' ')), std::string::npos) << "the edit kept\n" << form;
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
  EXPECT_FALSE(std::filesystem::exists(backup()));
}

TEST_F(CharacterSaving, AfterAFailedSaveTheCursorIsWhereItWas) {
  load(game_of({character("Anna")}));
  state.backups = data::Backups(false);
  std::optional<test_support::FileSizeLimit> limit;
  term::CursorState at_f10{};
  terminal.type({letter('E'), keys::down, keys::down, keys::right});
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    at_f10 = t.cursor();
    limit.emplace(data::save_layout::record_offset(0));
  });
  terminal.type({keys::f10, letter('y')});
  terminal.type(keys::escape);  // the message box
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(at_f10.row, 4) << "the test starts away from the name field";
    EXPECT_EQ(t.cursor(), at_f10) << t.dump();
    limit.reset();
  });
  terminal.type({keys::f10, letter('y'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
}

// Escape after a failed save throws the edit away: the record is read
// again and the file stays as it was.
TEST_F(CharacterSaving, FailedSaveCanBeAbandoned) {
  load(game_of({character("Anna")}));
  state.backups = data::Backups(false);
  std::optional<test_support::FileSizeLimit> limit;
  terminal.type({letter('E'), keys::f6, letter('Z')});
  terminal.probe([&](const test_support::ScriptedTerminal&) { limit.emplace(data::save_layout::record_offset(0)); });
  terminal.type({keys::f10, letter('y'), keys::escape, keys::escape, letter('y')});
  std::vector<std::string> names;
  terminal.probe([&](const test_support::ScriptedTerminal&) { names.push_back(shown_name()); });
  terminal.type(letter('M'));

  commands_test::run_command(kit, state, commands::edit_characters);
  limit.reset();
  EXPECT_EQ(names, std::vector<std::string>{"Anna" + std::string(20, ' ')});
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
}

}  // namespace
}  // namespace editors_test
