/*
 * Runs the character editing command against a scripted terminal and a saved-game file on disk,
 * then compares the file, the edit buffers and the screen with what the keys should have caused.
 * Each test loads a built game and queues its keys and probes before it starts the command, since
 * the command takes its input from that queue. A probe sees the screen as it stands between the
 * keys queued before and after it, so the order of queueing is part of the test. Whole files are
 * compared rather than single fields, so a stray byte written in another record fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/edit_characters.h"
#include "commands/session_run.h"
#include "data/character_file.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"
#include "platform/joined_text.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
namespace record_layout = data::record_layout;
using data::save_layout::record_offset;

// Adds helpers for expected files and for looking at the screen in mid-script. The probes only
// store what they see; the tests compare it once the command has returned.
class CharacterEditor : public CharacterEditorTest {
 protected:
  // The file as it was loaded, with the record of `slot` changed.
  fixtures::Bytes with_record_changed(int slot, const std::function<void(fixtures::Bytes&)>& change) const {
    // Starts from the bytes that were loaded, not from the file on disk, so the result does not
    // depend on what the command wrote. The change must leave the record's size alone: the copy
    // goes back over the same place, and a longer record would run into the one after it.
    fixtures::Bytes record = record_of(game_bytes, slot);
    change(record);
    fixtures::Bytes file = game_bytes;
    std::copy(record.begin(), record.end(), file.begin() + static_cast<std::ptrdiff_t>(record_offset(slot)));
    return file;
  }

  // Read anew at each call, so it shows what reached the disk and not what the program still holds
  // in memory.
  fixtures::Bytes file_now() const { return fixtures::read_file(game_path); }

  // What the name field shows at the next wait for a key.
  void note_name(std::vector<std::string>& names) {
    // The probe runs later, inside the command, and holds a reference to the list; the list must
    // therefore outlive the run.
    terminal.probe([this, &names](const test_support::ScriptedTerminal&) { names.push_back(shown_name()); });
  }

  // The whole screen at the next wait for a key.
  void note_screen(std::string& screen) {
    // Holds a reference to the caller's string, which stays empty if the script never gets this
    // far; a search in it for a message then fails.
    terminal.probe([&screen](const test_support::ScriptedTerminal& t) { screen = t.dump(); });
  }
};

// Counts bytes, not characters, and would cut a longer text: "Anna" at width 24 gets 20 blanks. A
// name with UTF-8 letters needs its blanks counted by hand.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// "Dagger" is in use; the entry after it holds what an earlier write left,
// which the next write clears.
fixtures::CharacterFixture with_stale_equipment(fixtures::CharacterFixture c) {
  // One entry in use makes entry 1 the first free one, which is where the leftover bytes go.
  c.equipment = {{0, 1, 7, 3, 2}};
  const std::size_t stale = record_layout::equipment_entry(1);
  for (std::size_t i = 0; i < record_layout::equipment_entry_size; ++i) c.raw[stale + i] = 0x5A;
  c.raw[3] = 0xEE;  // uninterpreted, so kept as it is
  return c;
}

// The expected effect of a write on a record made by with_stale_equipment: entry 1 becomes zeros,
// while the odd byte at 3 stays.
void clear_stale_entry(fixtures::Bytes& record) {
  std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(record_layout::equipment_entry(1)),
              record_layout::equipment_entry_size, 0);
}

TEST_F(CharacterEditor, RefusesWithAMessageAndTouchesNothing) {
  struct Case {
    const char* what;
    std::function<void(fixtures::SavedGameFixture&)> damage;
    std::function<void()> after_load;
    std::function<std::string()> message;
  };
  // Damage is done to the fixture before it is saved and loaded; after_load acts on the state or
  // the file afterwards. The message is a function so that it is built only when it is compared,
  // after load() has run.
  const Case cases[] = {
      {"no game loaded", [](auto&) {}, [this] { state.current_game.game_loaded = false; },
       [] { return std::string("No saved game loaded - please load a game first."); }},
      {"file gone", [](auto&) {}, [this] { std::filesystem::remove(game_path); },
       [this] { return open_error_line(game_path, ENOENT); }},
      {"party larger than its list", [](fixtures::SavedGameFixture& g) { g.party_size = 6; }, [] {},
       [] { return platform::joined_text({kGameFile, " is damaged"}); }},
      {"last record cut short",
       [](fixtures::SavedGameFixture& g) { g.cut_to = static_cast<std::size_t>(record_offset(1)) + 100; }, [] {},
       [] { return platform::joined_text({kGameFile, " is damaged"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::SavedGameFixture game = game_of({character("Anna"), character("Bert")});
    c.damage(game);
    load(game);
    c.after_load();
    // The cases share one state, so the buffers are emptied here; a record slot found below can
    // then only come from this run.
    state.edit_buffers = data::EditBuffers{};
    std::string screen;
    note_screen(screen);
    // Answers the message. No key for the menu bar follows, as the editor is expected to end
    // without showing it.
    terminal.type(keys::escape);

    commands_test::run_command(kit, state, commands::edit_characters);
    EXPECT_NE(screen.find(c.message()), std::string::npos) << screen;
    EXPECT_FALSE(state.edit_buffers.record_slot.has_value()) << "nothing decoded";
    // The case that removes the file has nothing left to compare.
    if (std::filesystem::exists(game_path)) {
      EXPECT_EQ(file_now(), game_bytes);
    }
  }
}

// selected_file can name another game than game_path (the party transfer
// leaves its destination there); the messages name the file being read.
TEST_F(CharacterEditor, MessagesNameTheFileOfTheCurrentGame) {
  fixtures::SavedGameFixture game = game_of({character("Anna")});
  // Claims six characters where the list has one, which brings up the damage message that has a
  // file name in it.
  game.party_size = 6;
  load(game);
  const std::string other = "GHSAVE07.SAV";
  std::copy(other.begin(), other.end(), state.current_game.selected_file.begin());
  std::string screen;
  note_screen(screen);
  terminal.type(keys::escape);

  commands_test::run_command(kit, state, commands::edit_characters);
  EXPECT_NE(screen.find(std::string(kGameFile) + " is damaged"), std::string::npos) << screen;
  // Finding the right name is not enough, as the screen could show both.
  EXPECT_EQ(screen.find(other), std::string::npos) << screen;
}

// F10 and y write the record back in place: the fields typed into, and the
// packing of the equipment, change bytes; nothing else does.
TEST_F(CharacterEditor, AcceptingWritesTheRecordInPlace) {
  struct Case {
    const char* what;
    std::vector<term::Key> keys;
    std::string typed_name;  // code page 437
    std::function<void(fixtures::Bytes&)> change;
  };
  const Case cases[] = {
      {"nothing typed", {}, "", [](fixtures::Bytes&) {}},
      // Field 0 blanked and typed, Tab to field 3 (current "End: "), two digits.
      {"name in code page 437 and an attribute",
       {keys::f6, letter('J'), term::Key::character(0x94), letter('r'), letter('g'), keys::tab, keys::tab, keys::tab,
        letter('4'), letter('2')},
       "J\x94rg",
       [](fixtures::Bytes& record) {
         const std::string name = "J\x94rg";
         // The rest of the field is zeros in the record, although the form shows the name filled
         // up with blanks.
         std::fill_n(record.begin() + record_layout::char_name, record_layout::char_name_size, 0);
         std::copy(name.begin(), name.end(), record.begin() + record_layout::char_name);
         // The two typed digits end up as one byte of value 42, not as text.
         record[record_layout::attributes_current] = 42;
       }},
      {"nickname and age",
       {keys::tab, keys::f6, letter('B'), letter('e'), letter('a'), letter('r'), keys::tab, letter('9'), letter('9')},
       "",
       [](fixtures::Bytes& record) {
         std::fill_n(record.begin() + record_layout::nickname, record_layout::nickname_size, 0);
         const std::string nickname = "Bear";
         std::copy(nickname.begin(), nickname.end(), record.begin() + record_layout::nickname);
         record[record_layout::age] = 99;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both records carry leftovers but only slot 1 is accepted, so the leftovers in slot 0 must
    // survive: a write may tidy only its own record.
    load(game_of({with_stale_equipment(character("Anna", "Annie")), with_stale_equipment(character("Bert"))}));
    state.current_slot = 1;
    std::vector<std::string> names;
    terminal.type(letter('E'));
    for (term::Key k : c.keys) terminal.type(k);
    terminal.type({keys::f10, letter('y')});
    // Queued after the y, so it sees the name as shown once the record has been written.
    note_name(names);
    terminal.type(letter('M'));

    commands_test::run_command(kit, state, commands::edit_characters);
    // The leftovers are cleared in every case, so even accepting with nothing typed changes the
    // file.
    EXPECT_EQ(file_now(), with_record_changed(1, [&](fixtures::Bytes& record) {
                clear_stale_entry(record);
                c.change(record);
              }));
    if (!c.typed_name.empty()) {
      // Stops the test here if the probe never ran, before names[0] is read.
      ASSERT_EQ(names.size(), 1u);
      // The ö takes two bytes in UTF-8 but one column, so four letters and 20 blanks fill the 24
      // columns; padded() would count five bytes and add only 19.
      EXPECT_EQ(names[0], "J\xC3\xB6rg" + std::string(20, ' ')) << "shown as UTF-8 after the write";
    }
  }
}

// Values the record can hold but "UU" cannot show read as marks; accepting
// the form keeps them, and only the field typed into changes.
TEST_F(CharacterEditor, ValuesTooWideForTheirFieldsShowMarksAndAreKept) {
  // 200, 150 and 100 each fit a byte but need three digits, one more than the fields have.
  fixtures::CharacterFixture wide = character("Anna");
  wide.age = 200;
  wide.scores[0] = 150;   // current End
  wide.scores[14] = 100;  // WEdge
  load(game_of({wide}));
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(4, 48, 7), "Age: **") << t.dump();
    EXPECT_EQ(t.text(6, 12, 7), "End: **");
    EXPECT_EQ(t.text(6, 29, 9), "WEdge: **");
  });
  terminal.type({letter('E'), keys::tab, keys::tab, keys::tab, letter('4'), letter('2')});
  // Checked before accepting, so the typed digits are seen to replace the marks in the form
  // itself.
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(6, 12, 7), "End: 42") << t.dump(); });
  terminal.type({keys::f10, letter('y'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
  // Age 200 and WEdge 100 must come through unchanged; marks read back as numbers would show up
  // here.
  EXPECT_EQ(file_now(),
            with_record_changed(0, [](fixtures::Bytes& record) { record[record_layout::attributes_current] = 42; }));
}

// Escape and y throw the edits away, those of the sub-screens included:
// the record is decoded afresh and the file is not written.
TEST_F(CharacterEditor, AbandoningReadsTheRecordAgain) {
  load(game_of({character("Anna"), character("Bert")}));
  editors::CharacterSubscreens subscreens;
  std::vector<std::string> events;
  // Stands in for a sub-screen by changing an edit buffer, which gives the abandoning something to
  // undo beyond the typed name.
  subscreens.equipment = [&] {
    events.push_back("equipment");
    state.edit_buffers.saint_flags[1] = 1;
  };
  std::vector<std::string> names;
  // Name blanked and retyped; then "Equipment: " (field 36, two back from
  // the last) gets y, which moves on to 37 and opens the equipment editor;
  // back to 36 and Escape there opens it again before the question.
  terminal.type({letter('E'), keys::f6, letter('X'), letter('a'), letter('v'), keys::ctrl_end, keys::shift_tab,
                 keys::shift_tab, letter('y'), keys::shift_tab, keys::escape});
  // Goes into the same list as the hook's calls, so the comparison also proves that the hook ran
  // before the question was asked.
  terminal.probe([&](const test_support::ScriptedTerminal& t) { events.push_back(t.text(24, 0, 37)); });
  terminal.type(letter('y'));
  note_name(names);
  terminal.type(letter('M'));

  commands_test::run_command(kit, state,
                             [&](commands::Session& s) { return commands::edit_characters_with(s, subscreens); });
  const std::vector<std::string> expected = {"equipment", "equipment", "Do you want to quit this form [y/n] ?"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(names, std::vector<std::string>{padded("Anna", 24)});
  EXPECT_EQ(std::string(state.edit_buffers.edit_name.data()), padded("Anna", 24));
  EXPECT_EQ(state.edit_buffers.saint_flags[1], 0);
  EXPECT_EQ(state.edit_buffers.open_equipment, 0);
  EXPECT_EQ(file_now(), game_bytes);
}

TEST_F(CharacterEditor, EachYesNoFieldOpensItsOwnSubscreen) {
  struct Case {
    int back_from_last;  // Shift-Tabs from the last field
    std::vector<std::string> opened;
  };
  const Case cases[] = {{2, {"equipment"}}, {1, {"saints"}}, {0, {"formulae"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened[0]);
    load(game_of({character("Anna")}));
    std::vector<std::string> opened;
    // The hooks are given by position, so their order must follow the members of
    // CharacterSubscreens.
    editors::CharacterSubscreens subscreens{[&] { opened.push_back("equipment"); },
                                            [&] { opened.push_back("saints"); },
                                            [&] { opened.push_back("formulae"); }};
    terminal.type({letter('E'), keys::ctrl_end});
    for (int i = 0; i < c.back_from_last; ++i) terminal.type(keys::shift_tab);
    // Typed in lower case, full, so the cursor moves on and the hook runs.
    terminal.type({letter('y'), keys::escape, letter('y'), letter('M')});

    commands_test::run_command(kit, state,
                               [&](commands::Session& s) { return commands::edit_characters_with(s, subscreens); });
    // Comparing the whole list also catches a neighbour's hook running or the right one running
    // twice.
    EXPECT_EQ(opened, c.opened);
  }
}

TEST_F(CharacterEditor, NextStepsThroughEverySlotAndWraps) {
  load(game_of({character("Anna"), character("Bert"), character("Carl")}));
  state.current_game.party.character_count = 1;  // read again from the file on opening
  // Starting in the middle covers both a plain step and the wrap: slot 1, then 2, then 0.
  state.current_slot = 1;
  std::vector<std::string> names;
  note_name(names);
  terminal.type(letter('N'));
  note_name(names);
  terminal.type(letter('N'));
  note_name(names);
  terminal.type(letter('M'));

  commands_test::run_command(kit, state, commands::edit_characters);
  const std::vector<std::string> expected = {padded("Bert", 24), padded("Carl", 24), padded("Anna", 24)};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(state.current_slot, 0);
  EXPECT_EQ(state.current_game.party.character_count, 3);
  EXPECT_EQ(file_now(), game_bytes);
}

TEST_F(CharacterEditor, NextWithOneCharacterReadsItAgain) {
  load(game_of({character("Anna")}));
  std::vector<std::string> names;
  // Spoils the buffer without touching the file, so "Anna" can only come back if N really reads
  // the record again.
  terminal.probe([this](const test_support::ScriptedTerminal&) { state.edit_buffers.edit_name[0] = 'Z'; });
  terminal.type(letter('N'));
  note_name(names);
  terminal.type(letter('M'));

  commands_test::run_command(kit, state, commands::edit_characters);
  EXPECT_EQ(names, std::vector<std::string>{padded("Anna", 24)});
  EXPECT_EQ(state.edit_buffers.edit_name[0], 'A');
  EXPECT_EQ(state.current_slot, 0);
}

TEST_F(CharacterEditor, ReopensOnTheCharacterLastShown) {
  load(game_of({character("Anna"), character("Bert")}));
  std::vector<std::string> names;
  // The first run steps from Anna to Bert and leaves; only the shared state carries the slot over
  // to the second run.
  terminal.type({letter('N'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
  note_name(names);
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);

  EXPECT_EQ(names, std::vector<std::string>{padded("Bert", 24)});
  EXPECT_EQ(state.current_slot, 1);
}

TEST_F(CharacterEditor, SlotBeyondTheGamesCharactersStartsAtTheFirst) {
  load(game_of({character("Anna"), character("Bert")}));
  state.current_slot = 5;
  std::vector<std::string> names;
  note_name(names);
  terminal.type(letter('M'));
  commands_test::run_command(kit, state, commands::edit_characters);

  EXPECT_EQ(names, std::vector<std::string>{padded("Anna", 24)});
  EXPECT_EQ(state.current_slot, 0);
  EXPECT_EQ(file_now(), game_bytes);
}

// The file loses its last record while the editor is open: the record is
// refused with a message, nothing stale is decoded, and the editor ends.
TEST_F(CharacterEditor, RecordThatCannotBeReadWholeEndsTheEditor) {
  load(game_of({character("Anna"), character("Bert")}));
  const auto cut = static_cast<std::uintmax_t>(record_offset(1)) + 100;
  // Cuts the file at the first wait for a key, when the editor has already opened it and decoded
  // slot 0. Cutting it earlier would test the refusal on opening instead.
  terminal.probe([&](const test_support::ScriptedTerminal&) { std::filesystem::resize_file(game_path, cut); });
  terminal.type(letter('N'));
  std::string screen;
  note_screen(screen);
  // Only the message needs a key; no M follows because the editor must end by itself.
  terminal.type(keys::escape);

  commands_test::run_command(kit, state, commands::edit_characters);
  EXPECT_NE(screen.find(std::string(kGameFile) + " holds no whole character record in slot 1."), std::string::npos) << screen;
  // The buffers still belong to Anna in slot 0, so the failed step to slot 1 has not left a
  // half-changed state.
  EXPECT_EQ(state.edit_buffers.record_slot, 0);
  EXPECT_EQ(std::string(state.edit_buffers.edit_name.data()), padded("Anna", 24));
  fixtures::Bytes expected = game_bytes;
  expected.resize(cut);
  // The file must keep its cut length, which shows that nothing was written back to fill it up.
  EXPECT_EQ(file_now(), expected);
}

TEST_F(CharacterEditor, PrintRunsTheCharacterSheetAndStaysInTheBar) {
  load(game_of({character("Anna")}));
  int printed = 0;
  // The M after P is read by the bar, so printing must return there and not end the editor.
  terminal.type({letter('P'), letter('M')});
  commands_test::run_command(kit, state, [&](commands::Session& s) {
    return commands::edit_characters_with(s, {}, [&] { ++printed; });
  });
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(file_now(), game_bytes);
}

}  // namespace
}  // namespace editors_test
