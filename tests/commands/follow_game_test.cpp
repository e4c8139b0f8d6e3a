#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/edit_characters.h"
#include "commands/edit_party.h"
#include "commands/follow_game.h"
#include "commands/session_run.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"
#include "kit/files_changed.h"
#include "screen/status_window.h"
#include "support/case_names.h"
#include "support/not_writable.h"
#include "support/other_program.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
using test_support::OtherProgram;

constexpr std::uint64_t kAge = data::save_layout::record_offset(0) + data::record_layout::age;
constexpr std::uint64_t kName = data::save_layout::record_offset(0) + data::record_layout::char_name;
constexpr const char* kLoadedAgain = "GHSAVE01.SAV was changed by another program - loaded again.";
constexpr const char* kEditKept = "GHSAVE01.SAV was changed by another program - your edit is kept; F10 merges it.";

// The editors with the menus' answer to a change in the folder behind them,
// as the program has it; the terminal's key files_changed stands for the
// watch.
class FollowingTheGame : public CharacterEditorTest {
 protected:
  void run(const commands::Command& command) {
    commands::Session session{kit, state, printer};
    screen::StatusWindow status(kit);
    const kit::FilesChangedHandler following(kit, [&] { return commands::follow_and_tell(session, status); });
    commands::run_command(session, command);
  }
  // Runs `does` at the next wait for a key, then the watch's word.
  void other_program_then_watch(OtherProgram does, std::uint64_t offset, std::uint8_t byte) {
    terminal.probe([this, does, offset, byte](const test_support::ScriptedTerminal&) {
      theirs = test_support::other_program(does, game_path, offset, byte);
    });
    terminal.type(keys::files_changed);
  }
  void expect_on_screen(int row, std::string text) {
    terminal.probe([row, text](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(row).find(text), std::string::npos) << "row " << row << ": " << text << "\n" << t.dump();
    });
  }
  void expect_not_on_screen(int row, std::string text) {
    terminal.probe([row, text](const test_support::ScriptedTerminal& t) {
      EXPECT_EQ(t.row_text(row).find(text), std::string::npos) << "row " << row << ": " << text << "\n" << t.dump();
    });
  }
  std::string saved_name() const {
    const fixtures::Bytes saved = fixtures::read_file(game_path);
    return {saved.begin() + static_cast<std::ptrdiff_t>(kName), saved.begin() + static_cast<std::ptrdiff_t>(kName + 4)};
  }

  std::optional<fixtures::Bytes> theirs;
};

struct WriteCase {
  const char* name;
  OtherProgram does;
};
constexpr WriteCase kGameWrites[] = {
    {"in_place", OtherProgram::changes_in_place},
    {"by_rename", OtherProgram::replaces_by_rename},
};

class FollowingTheGameWrite : public FollowingTheGame, public testing::WithParamInterface<WriteCase> {};

// Nothing typed yet: the form shows the game's new age at once and says
// so until the next key; the cursor stays; a save then goes into the file
// as the game left it, a new one included.
TEST_P(FollowingTheGameWrite, AFormWithNothingTypedShowsTheNewValues) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::tab});
  term::CursorState before{};
  terminal.probe([&](const test_support::ScriptedTerminal& t) { before = t.cursor(); });
  other_program_then_watch(GetParam().does, kAge, 77);
  expect_on_screen(4, "Age: 77");
  expect_on_screen(24, kLoadedAgain);
  terminal.probe([&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.cursor(), before); });
  terminal.type(keys::shift_tab);
  expect_not_on_screen(24, kLoadedAgain);
  terminal.type({keys::f6, letter('Z'), letter('e'), letter('d'), keys::f10, letter('y'), letter('M')});
  run(commands::edit_characters);

  EXPECT_TRUE(terminal.script_done());
  const fixtures::Bytes saved = fixtures::read_file(game_path);
  EXPECT_EQ(saved[kAge], 77);
  EXPECT_EQ(saved_name(), std::string("Zed\0", 4));
}

TEST_P(FollowingTheGameWrite, ThePartyFormWithNothingTypedShowsTheNewValues) {
  load(game_of({character("Anna")}));
  other_program_then_watch(GetParam().does, data::save_layout::fame, 0x11);
  expect_on_screen(24, kLoadedAgain);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("Fame:   17"), std::string::npos) << t.dump();
  });
  terminal.type({keys::escape, letter('y')});
  run(commands::edit_party);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(fixtures::read_file(game_path), *theirs);
}

INSTANTIATE_TEST_SUITE_P(GameWrites, FollowingTheGameWrite, testing::ValuesIn(kGameWrites),
                         test_support::NamedAfter<&WriteCase::name>{});

// A save this user may only read, replaced by the game's new file: the
// editors go on with the new file, read-only as the old one was, and show
// what it holds.
TEST_P(FollowingTheGameWrite, ASaveThatCannotBeWrittenIsFollowedToo) {
  load(game_of({character("Anna")}));
  std::optional<test_support::NotWritable> not_writable;
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    theirs = test_support::other_program(GetParam().does, game_path, kAge, 77);
    not_writable.emplace(game_path, std::initializer_list<std::string>{dir.path(), saves});
  });
  terminal.type(keys::files_changed);
  expect_on_screen(4, "Age: 77");
  terminal.type(letter('M'));
  run(commands::edit_characters);
  not_writable.reset();
  EXPECT_TRUE(terminal.script_done());
}

// Typed: the edit stays as it is and the user is told at once.
TEST_F(FollowingTheGame, AnEditOpenIsKeptAndTheUserTold) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::f6, letter('Z'), letter('e'), letter('d')});
  other_program_then_watch(OtherProgram::changes_in_place, kAge, 77);
  expect_on_screen(24, kEditKept);
  expect_on_screen(4, "Zed");
  expect_on_screen(4, "Age: 31");
  // Thrown away: the record as the game left it.
  terminal.type({keys::escape, letter('y')});
  expect_on_screen(4, "Age: 77");
  terminal.type(letter('M'));
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(fixtures::read_file(game_path), *theirs);
}

TEST_F(FollowingTheGame, AGameDeletedIsSaidAtOnceAndItsSaveRefused) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::f6, letter('Z')});
  other_program_then_watch(OtherProgram::deletes, kAge, 77);
  expect_on_screen(24, "GHSAVE01.SAV is gone - another program deleted or renamed it.");
  terminal.type({keys::f10, letter('y')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("GHSAVE01.SAV is gone - it was deleted or renamed since it was read."), std::string::npos)
        << t.dump();
  });
  terminal.type({keys::escape, keys::escape, letter('y'), letter('M')});
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_FALSE(std::filesystem::exists(game_path));
}

// The watch reports the editor's own save too: that is no news.
TEST_F(FollowingTheGame, TheEditorsOwnSaveIsNoNews) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::f6, letter('Z'), keys::f10, letter('y'), keys::files_changed});
  expect_on_screen(24, "Edit this character.");
  expect_on_screen(4, "Z ");
  terminal.type(letter('M'));
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(saved_name(), std::string("Z\0\0\0", 4));
}

// A change elsewhere in the folder, or a touch that leaves the bytes, is
// no news either.
TEST_F(FollowingTheGame, AChangeThatLeavesTheGameAsItWasIsNoNews) {
  load(game_of({character("Anna")}));
  terminal.type(letter('E'));
  terminal.probe([this](const test_support::ScriptedTerminal&) {
    dir.write("SAVES/GHSAVE02.SAV", game_bytes);
    test_support::other_program(OtherProgram::replaces_by_rename, game_path, kAge, 31);
  });
  terminal.type(keys::files_changed);
  expect_on_screen(24, "Character's Name.");
  terminal.type({keys::escape, letter('y'), letter('M')});
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
}

constexpr std::uint64_t kStr = data::save_layout::record_offset(0) + data::record_layout::scores + 1;

// The game changed Age, the user Str: both are in the file, the rest as the
// game left it, and the form shows the two afterwards.
TEST_F(FollowingTheGame, AnEditIsMergedWithTheGamesChangeAtF10) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::tab, keys::tab, keys::tab, keys::tab, keys::tab, keys::f6, letter('4')});
  other_program_then_watch(OtherProgram::changes_in_place, kAge, 77);
  expect_on_screen(24, kEditKept);
  terminal.type({keys::f10, letter('y')});
  expect_on_screen(4, "Age: 77");
  expect_on_screen(7, "Str:  4 / 18");
  terminal.type(letter('M'));
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  fixtures::Bytes expected = *theirs;
  expected[kStr] = 4;
  EXPECT_EQ(fixtures::read_file(game_path), expected);
}

// Without the watch's word the same merge happens at F10.
TEST_F(FollowingTheGame, AnEditIsMergedAlsoWhenTheChangeWasNotSeen) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::f6, letter('Z')});
  terminal.probe([this](const test_support::ScriptedTerminal&) {
    theirs = test_support::other_program(OtherProgram::changes_in_place, game_path, kAge, 77);
  });
  terminal.type({keys::f10, letter('y'), letter('M')});
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  fixtures::Bytes expected = *theirs;
  expected[kName] = 'Z';
  for (std::uint64_t i = 1; i < 4; ++i) expected[kName + i] = 0;
  EXPECT_EQ(fixtures::read_file(game_path), expected);
}

// Both changed Str: nothing is written, the box names the field, and the
// edit stays in the form.
TEST_F(FollowingTheGame, AFieldBothChangedIsRefusedAndNamed) {
  load(game_of({character("Anna")}));
  terminal.type({letter('E'), keys::tab, keys::tab, keys::tab, keys::tab, keys::tab, keys::f6, letter('4')});
  other_program_then_watch(OtherProgram::changes_in_place, kStr, 15);
  terminal.type({keys::f10, letter('y')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("Str was changed by another program too - load again to see it."), std::string::npos)
        << t.dump();
  });
  terminal.type(keys::escape);
  expect_on_screen(7, "Str: 4  / 18");
  terminal.type({keys::escape, letter('y'), letter('M')});
  run(commands::edit_characters);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(fixtures::read_file(game_path), *theirs);
}

TEST_F(FollowingTheGame, ThePartysFameIsMergedWithTheGamesFlorins) {
  load(game_of({character("Anna")}));
  terminal.type({keys::tab, keys::tab, keys::tab, keys::tab, keys::f6, letter('6'), letter('0')});
  other_program_then_watch(OtherProgram::changes_in_place, data::save_layout::florins, 200);
  expect_on_screen(24, kEditKept);
  terminal.type({keys::f10, letter('y')});
  run(commands::edit_party);
  EXPECT_TRUE(terminal.script_done());
  fixtures::Bytes expected = *theirs;
  expected[data::save_layout::fame] = 60;
  expected[data::save_layout::fame + 1] = 0;
  EXPECT_EQ(fixtures::read_file(game_path), expected);
  EXPECT_EQ(state.party_values.florins, 200) << "the merged values, for the form to show";
  EXPECT_EQ(state.party_values.fame, 60);
}

// Refused at F10, the party's edit stays in the form, also when the game
// writes again while the form is up.
TEST_F(FollowingTheGame, ThePartysRefusedEditStaysWhenTheGameWritesAgain) {
  load(game_of({character("Anna")}));
  terminal.type({keys::tab, keys::tab, keys::tab, keys::tab, keys::f6, letter('6'), letter('0')});
  other_program_then_watch(OtherProgram::changes_in_place, data::save_layout::fame, 70);
  terminal.type({keys::f10, letter('y')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("Fame was changed by another program too - load again to see it."), std::string::npos)
        << t.dump();
  });
  terminal.type(keys::escape);
  other_program_then_watch(OtherProgram::changes_in_place, data::save_layout::florins, 200);
  expect_on_screen(24, kEditKept);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(12).find("Fame: 60 "), std::string::npos) << "the user's fame\n" << t.dump();
    EXPECT_NE(t.row_text(7).find("Florins:    0"), std::string::npos) << "the form's values as read\n" << t.dump();
  });
  terminal.type({keys::escape, letter('y')});
  run(commands::edit_party);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(fixtures::read_file(game_path), *theirs);
}

}  // namespace
}  // namespace editors_test
