#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/edit_characters.h"
#include "commands/session_run.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"

namespace editors_test {
namespace {

namespace keys = term::keys;

class KnownListsInTheEditor : public CharacterEditorTest {};

// "Saints: " and "Formula: " open their lists; what the lists accept reaches
// the record when the character form is accepted.
TEST_F(KnownListsInTheEditor, MarksReachTheFileWithTheCharacter) {
  load(game_of({character("Anna")}));
  std::vector<std::string> titles;
  const auto note_title = [&](int left, int width) {
    terminal.probe(
        [&titles, left, width](const test_support::ScriptedTerminal& t) { titles.push_back(t.text(5, left, width)); });
  };
  // Ctrl-End reaches "Formula: ", Shift-Tab "Saints: "; a typed Y skips on.
  terminal.type({letter('E'), keys::ctrl_end, keys::shift_tab, letter('y')});
  note_title(24, 29);
  terminal.type({letter('n'), letter('y'), keys::f10, letter('y')});  // St. Boniface
  terminal.type(letter('y'));                                         // "Formula: ", round to the name
  note_title(18, 36);
  terminal.type({letter('y'), keys::f10, letter('y')});  // Sleep
  terminal.type({keys::f10, letter('y'), letter('M')});
  commands_test::run_command(kit, state, commands::edit_characters);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_NE(titles[0].find("[ Saints ]"), std::string::npos) << titles[0];
  EXPECT_NE(titles[1].find("[ Formulas ]"), std::string::npos) << titles[1];

  fixtures::Bytes expected = game_bytes;
  const std::size_t record = data::save_layout::record_offset(0);
  expected[record + data::record_layout::saint_bits] = 0x40;    // saint 1
  expected[record + data::record_layout::formula_bits] = 0x01;  // formula 0
  EXPECT_EQ(fixtures::read_file(game_path), expected);
}

}  // namespace
}  // namespace editors_test
