#include <gtest/gtest.h>

#include "commands/edit_characters.h"
#include "commands/session_run.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
namespace record_layout = data::record_layout;

// The program's own sub-screens: "Equipment: " (two fields before the last)
// opens the [ Items ] grid, whose accepted rows reach the file only with the
// character editor's F10.
class CharacterEquipment : public CharacterEditorTest {
 protected:
  void open_items(const std::vector<fixtures::EquipmentEntry>& equipment) {
    fixtures::CharacterFixture anna = character("Anna");
    anna.equipment = equipment;
    load(game_of({anna}));
    terminal.type({letter('E'), keys::ctrl_end, keys::shift_tab, keys::shift_tab, letter('y')});
    terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(5, 32, 9), "[ Items ]"); });
  }

  void accept_both() { terminal.type({keys::f10, letter('y'), keys::f10, letter('y'), letter('M')}); }

  void run() {
    commands_test::run_command(kit, state, commands::edit_characters);
  }

  static std::size_t entry_offset(int entry) {
    return data::save_layout::record_offset(0) + record_layout::equipment_entry(static_cast<std::size_t>(entry));
  }
};

// Row 0 is the Dagger; its quantity becomes 5 and the grid is accepted.
TEST_F(CharacterEquipment, AcceptedRowsAreWrittenWithTheCharacter) {
  open_items({{0, 1, 7, 3, 2}});
  terminal.type({keys::enter, keys::f6, letter('5')});
  accept_both();
  run();
  fixtures::Bytes expected = game_bytes;
  expected[entry_offset(0) + record_layout::item_quantity] = 5;
  EXPECT_EQ(fixtures::read_file(game_path), expected);
}

TEST_F(CharacterEquipment, AbandoningTheCharacterDropsThem) {
  open_items({{0, 1, 7, 3, 2}});
  terminal.type({keys::enter, keys::f6, letter('5'), keys::f10, letter('y'), keys::escape, letter('y'), letter('M')});
  run();
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
  EXPECT_EQ(state.edit_buffers.equipment_rows[0].row_quantity, 3) << "decoded afresh";
}

// Code 0x1234 names no item: the row shows its marker name, passes through
// every cell and goes back with its six bytes, the Dagger after it too.
TEST_F(CharacterEquipment, UnknownItemKeepsItsBytes) {
  open_items({{0x1234, 9, 0, 200, 77}, {0, 1, 7, 3, 2}});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(7, 20, 13), "Unknown #4660"); });
  for (int i = 0; i < 6; ++i) terminal.type(keys::tab);
  accept_both();
  run();
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
}

}  // namespace
}  // namespace editors_test
