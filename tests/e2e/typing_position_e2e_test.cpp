#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/editor_steps.h"
#include "e2e/styled_screen.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

// rxvt draws its cursor as the cell reversed in its own colours, which in
// a field with a black background is a black block on black: there the
// cell under the cursor is sent in reverse, which that cursor turns light.
// Other terminals show the cells as they are.
namespace e2e {
namespace {

struct TypingCase {
  const char* term;
  bool reversed;
  friend void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.term; }
};

// The cells of the screen shown in reverse.
std::vector<CursorPosition> reversed_cells(const TmuxSession& session) {
  const StyledScreen styled(session.styled_capture());
  std::vector<CursorPosition> cells;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      if (styled.cell(row, col).look.reverse) cells.push_back({row, col});
    }
  }
  return cells;
}

std::string described(const std::vector<CursorPosition>& cells) {
  std::string text;
  for (const CursorPosition& cell : cells) text += " " + std::to_string(cell.row) + "," + std::to_string(cell.col);
  return text;
}

class TypingPosition : public testing::TestWithParam<TypingCase> {};

TEST_P(TypingPosition, TheCellUnderTheCursorIsReversedOnlyWhereTheTerminalNeedsIt) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game = test_support::saved_game("The Lone Pilgrim", 1);
  game.characters[0].name = "Anselm";
  const std::string path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  const fixtures::Bytes before = fixtures::read_file(path);
  TmuxOptions options;
  options.working_directory = dir.path();
  options.term = GetParam().term;
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  EXPECT_EQ(described(reversed_cells(session)), "") << "no cursor, no cell in reverse";

  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));
  const auto expected = [&](CursorPosition at) { return GetParam().reversed ? described({at}) : std::string(); };
  const CursorPosition start = session.cursor();
  EXPECT_EQ(described(reversed_cells(session)), expected(start)) << session.dump();
  // Typing moves the cursor on: the typed cell is shown as it is, the next
  // one reversed.
  session.send_text("Z");
  const CursorPosition next{start.row, start.col + 1};
  ASSERT_TRUE(session.wait_until([&] { return session.cursor() == next; })) << session.dump();
  ASSERT_TRUE(session.wait_until([&] { return described(reversed_cells(session)) == expected(next); }))
      << described(reversed_cells(session)) << "\n"
      << session.dump();
  EXPECT_NE(session.row(start.row).find("Znselm"), std::string::npos) << session.dump();

  ASSERT_TRUE(press(session, {"Escape"}, "Do you want to quit this form [y/n] ?"));
  ASSERT_TRUE(press(session, {"y"}, "Edit this character."));
  ASSERT_TRUE(session.wait_until([&] { return reversed_cells(session).empty(); }))
      << described(reversed_cells(session));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));
  EXPECT_EQ(fixtures::read_file(path), before);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TypingPosition,
                         testing::Values(TypingCase{"rxvt-unicode-256color", true}, TypingCase{"tmux-256color", false},
                                         TypingCase{"st-256color", false}),
                         [](const auto& param_info) { return test_support::identifier(param_info.param.term); });

}  // namespace
}  // namespace e2e
