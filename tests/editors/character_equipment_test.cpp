#include <gtest/gtest.h>

#include "character_editor_fixture.h"
#include "data/save_layout.h"
#include "editors/character_editor.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
namespace record_layout = data::record_layout;

// The program's own sub-screens: "Equipment: " (two fields before the last)
// opens the [ Items ] grid, whose accepted rows reach the file only with the
// character editor's F10.
class CharacterEquipment : public CharacterEditorTest {
 protected:
  CharacterEquipment() {
    fixtures::CharacterFixture anna = character("Anna");
    anna.equipment = {{0, 1, 7, 3, 2}};
    load(game_of({anna}));
    // Row 0 is the Dagger; its quantity becomes 5 and the grid is accepted.
    terminal.type({letter('E'), keys::ctrl_end, keys::shift_tab, keys::shift_tab, letter('y')});
    terminal.probe([](const term::ScriptedTerminal& t) { EXPECT_EQ(t.text(5, 32, 9), "[ Items ]"); });
    terminal.type({keys::enter, keys::f6, letter('5'), keys::f10, letter('y')});
  }

  std::size_t quantity_offset() const {
    return data::save_layout::record_offset(0) + record_layout::equipment_entry(0) + record_layout::item_quantity;
  }
};

TEST_F(CharacterEquipment, AcceptedRowsAreWrittenWithTheCharacter) {
  terminal.type({keys::f10, letter('y'), letter('M')});
  editors::character_editor(kit, state);
  EXPECT_TRUE(terminal.script_done());
  fixtures::Bytes expected = before;
  expected[quantity_offset()] = 5;
  EXPECT_EQ(fixtures::read_file(path), expected);
}

TEST_F(CharacterEquipment, AbandoningTheCharacterDropsThem) {
  terminal.type({keys::escape, letter('y'), letter('M')});
  editors::character_editor(kit, state);
  EXPECT_TRUE(terminal.script_done());
  EXPECT_EQ(fixtures::read_file(path), before);
  EXPECT_EQ(state.edit_buffers.equipment_rows[0].row_quantity, 3) << "decoded afresh";
}

}  // namespace
}  // namespace editors_test
