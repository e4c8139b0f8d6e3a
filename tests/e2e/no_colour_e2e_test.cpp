#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/styled_screen.h"
#include "e2e/terminal_output.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

struct ColourCase {
  const char* name;
  std::vector<std::string> arguments;
  Environment environment;
  bool colour_sent;
  // GoogleTest finds this through the argument's type, so a failure names the case instead of
  // dumping the struct's bytes.
  friend void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }
};

class NoColour : public testing::TestWithParam<ColourCase> {};

// On a terminal of 256 colours, NO_COLOR or --mono leave every SGR sequence
// the editor writes without a colour, the menu's items in reverse video and
// the current one bright; without them the same run sends colours.
TEST_P(NoColour, SendsNoColourButTheMonochromeLooks) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  CopiedRun editor(GRIMHOLT_EDITOR_BINARY, dir.path(), GetParam().arguments, GetParam().environment, "tmux-256color");
  TmuxSession& session = editor.session();
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();

  const StyledScreen styled(session.styled_capture());
  // "Load  ", the current item of the main menu, and "Edit  " below it.
  if (!GetParam().colour_sent) {
    // Rows and columns count from 0, as in the loops below.
    EXPECT_TRUE(styled.cell(10, 38).look.bold) << describe(styled.cell(10, 38).look);
    EXPECT_TRUE(styled.cell(11, 39).look.reverse) << describe(styled.cell(11, 39).look);
  }
  int coloured_cells = 0;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const CellLook look = styled.cell(row, col).look;
      // A cell counts once even when both its foreground and its background are coloured.
      if (look.foreground != CellLook::default_colour || look.background != CellLook::default_colour) ++coloured_cells;
    }
  }
  session.send_keys({"q"});
  ASSERT_TRUE(session.wait_for_text("exit=0")) << session.dump();

  const std::vector<int> parameters = sgr_parameters(editor.output());
  const auto colours = std::count_if(parameters.begin(), parameters.end(), sets_colour);
  if (GetParam().colour_sent) {
    EXPECT_GT(colours, 0);
    EXPECT_GT(coloured_cells, 0);
  } else {
    EXPECT_EQ(colours, 0);
    EXPECT_EQ(coloured_cells, 0);
    // Parameter 7 switches reverse video on. Without this check, an editor that sent no SGR
    // sequence at all would pass the two zero counts.
    EXPECT_NE(std::find(parameters.begin(), parameters.end(), 7), parameters.end()) << "no reverse video sent";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoColour,
    testing::Values(ColourCase{"no_color_set", {}, {{"NO_COLOR", "1"}}, false},
                    ColourCase{"mono_option", {"--mono"}, {}, false},
                    // Also where the terminal shows direct colour.
                    ColourCase{"no_color_with_truecolor", {}, {{"NO_COLOR", "1"}, {"COLORTERM", "truecolor"}}, false},
                    ColourCase{"mono_with_truecolor", {"--mono"}, {{"COLORTERM", "truecolor"}}, false},
                    ColourCase{"no_color_empty", {}, {{"NO_COLOR", ""}}, true},
                    ColourCase{"neither", {}, {}, true}),
    test_support::NamedAfter<&ColourCase::name>{});

}  // namespace
}  // namespace e2e
