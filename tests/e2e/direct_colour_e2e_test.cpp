#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/styled_screen.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

// Where the terminal says it shows direct colour, the editor's sixteen
// colours are the PC's own values, whatever the terminal's palette; tmux
// keeps them as they were sent, and capture-pane gives them back.
namespace e2e {
namespace {

constexpr int white = CellLook::rgb(0xFFFFFF), blue = CellLook::rgb(0x0000AA), black = CellLook::rgb(0x000000),
              cyan = CellLook::rgb(0x00AAAA);

// The sixteen of the PC's text mode.
constexpr std::array<int, 16> kPcValues = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                           0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                           0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

bool is_pc_value(int colour) {
  return std::any_of(kPcValues.begin(), kPcValues.end(),
                     [colour](int value) { return CellLook::rgb(value) == colour; });
}

struct DirectCase {
  const char* name;
  const char* term;
  std::vector<std::pair<std::string, std::string>> environment;
  friend void PrintTo(const DirectCase& c, std::ostream* out) { *out << c.name; }
};

class DirectColour : public testing::TestWithParam<DirectCase> {};

TEST_P(DirectColour, EveryCellCarriesThePcsOwnValues) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  TmuxOptions options;
  options.working_directory = dir.path();
  options.term = GetParam().term;
  options.environment = GetParam().environment;
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
  ASSERT_TRUE(session.wait_for_text("None Selected")) << session.dump();

  const StyledScreen styled(session.styled_capture());
  // The title window, the menu's next item, the shaded backdrop; bright white
  // is not bold.
  EXPECT_EQ(styled.cell(1, 25).look, (CellLook{.foreground = white, .background = blue}))
      << describe(styled.cell(1, 25).look);
  EXPECT_EQ(styled.cell(11, 38).look, (CellLook{.foreground = black, .background = cyan}))
      << describe(styled.cell(11, 38).look);
  EXPECT_EQ(styled.cell(5, 0).look, (CellLook{.foreground = cyan, .background = black}))
      << describe(styled.cell(5, 0).look);
  int wrong = 0;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const CellLook look = styled.cell(row, col).look;
      if ((!is_pc_value(look.foreground) || !is_pc_value(look.background) || look.bold) && wrong++ < 5) {
        ADD_FAILURE() << "cell " << row << "," << col << ": " << describe(look);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  session.send_keys({"q"});
}

INSTANTIATE_TEST_SUITE_P(Terminals, DirectColour,
                         testing::Values(DirectCase{"truecolor", "tmux-256color", {{"COLORTERM", "truecolor"}}},
                                         DirectCase{"24bit", "tmux-256color", {{"COLORTERM", "24bit"}}},
                                         // Eight colours in the entry, sixteen exact ones on the screen.
                                         DirectCase{"eight_colours_truecolor", "screen", {{"COLORTERM", "truecolor"}}},
                                         // The entry's RGB says it without COLORTERM.
                                         DirectCase{"entry_with_rgb", "xterm-direct", {}}),
                         test_support::NamedAfter<&DirectCase::name>{});

}  // namespace
}  // namespace e2e
