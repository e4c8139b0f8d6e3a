#include "screen/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace {

using term::Key;
namespace keys = term::keys;

using test_support::letter;

class Boxes : public testing::Test {
 protected:
  test_support::ScriptedTerminal terminal;
  kit::Kit kit{terminal};
};

struct BoxEdges {
  int top, left, bottom, right;
};

// The double border's corners, and the shadow one column right of the box
// from the row below its top.
void expect_box(const test_support::ScriptedTerminal& t, BoxEdges e, std::uint8_t attr, std::uint8_t shadow_attr) {
  EXPECT_EQ(t.cell(e.top, e.left), (term::Cell{0xC9, attr})) << t.dump();
  EXPECT_EQ(t.cell(e.top, e.right), (term::Cell{0xBB, attr}));
  EXPECT_EQ(t.cell(e.bottom, e.left), (term::Cell{0xC8, attr}));
  EXPECT_EQ(t.cell(e.bottom, e.right), (term::Cell{0xBC, attr}));
  if (e.left > 0) {
    EXPECT_NE(t.cell(e.top, e.left - 1).attr, attr);
  }
  if (e.right < 79) {
    EXPECT_NE(t.cell(e.top, e.right + 1).attr, attr);
    EXPECT_EQ(t.cell(e.top + 1, e.right + 1).attr, shadow_attr);
  }
  if (e.top > 0) {
    EXPECT_NE(t.cell(e.top - 1, e.left).attr, attr);
  }
  EXPECT_NE(t.cell(e.bottom + 1, e.left).attr, attr);
  EXPECT_EQ(t.cell(e.bottom + 1, e.left + 2).attr, shadow_attr);
}

TEST_F(Boxes, MessageBoxGeometry) {
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    const auto red = kit.colours().attr(screen::colour::message_box);
    expect_box(t, {8, 23, 11, 54}, red, kit.colours().attr(kit::colour::shadow));
    EXPECT_EQ(t.text(9, 28, 21), "Printer Not Available");
    EXPECT_EQ(t.cell(9, 28).attr, red);
    EXPECT_EQ(t.text(9, 24, 4), "    ");
    EXPECT_EQ(t.text(10, 25, 28), "Press ESCape to Continue....");
  });
  terminal.type(keys::escape);
  screen::message_box(kit, "Printer Not Available");
}

TEST_F(Boxes, MessageBoxCutsLongTexts) {
  const std::string seventy_six(76, 'a');
  const std::string hundred = std::string(76, 'b') + std::string(24, 'c');
  for (const std::string& text : {seventy_six, hundred}) {
    terminal.probe([this, text](const test_support::ScriptedTerminal& t) {
      expect_box(t, {8, 0, 11, 79}, kit.colours().attr(screen::colour::message_box),
                 kit.colours().attr(kit::colour::shadow));
      EXPECT_EQ(t.text(9, 2, 76), text.substr(0, 76));
      EXPECT_EQ(t.text(9, 1, 1), " ");
      EXPECT_EQ(t.text(9, 78, 1), " ");
    });
    terminal.type(keys::escape);
    screen::message_box(kit, text);
  }
}

TEST_F(Boxes, MessageBoxWantsOnlyEscapeAndBeepsOnce) {
  terminal.type({letter('y'), keys::enter, keys::f10, keys::up});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(9, 28, 7), "Printer"); });
  terminal.type(keys::escape);
  terminal.type(keys::enter);
  screen::message_box(kit, "Printer Not Available");
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>{{10, 100}}));
  // Closed: what was below comes back.
  EXPECT_EQ(kit.read_key(), keys::enter);
  EXPECT_EQ(terminal.row_text(9), std::string(80, ' '));
}

TEST_F(Boxes, MessageBoxLeavesAnOpenBannerIntact) {
  auto banner = screen::open_banner_box(kit, {"Reading GRIMHOLT.LST"}, screen::centred);
  terminal.type(keys::escape);
  screen::message_box(kit, "Printer Not Available");
  terminal.type(keys::enter);
  kit.read_key();
  // The message box covered the banner's top row; it is back.
  EXPECT_EQ(terminal.cell(11, 28).ch, 0xC9);
  EXPECT_EQ(terminal.text(12, 29, 20), "Reading GRIMHOLT.LST");
}

TEST_F(Boxes, PromptBoxGeometryAndKeys) {
  const screen::BoxLines lines{" Print to File or Printer (F/P)? "};
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    expect_box(t, {11, 22, 13, 56}, kit.colours().attr(screen::colour::box), kit.colours().attr(kit::colour::shadow));
    EXPECT_EQ(t.text(12, 23, 33), " Print to File or Printer (F/P)? ");
  });
  terminal.type({letter('x'), keys::f2, letter('f')});
  EXPECT_EQ(screen::prompt_box(kit, lines, screen::centred, "FP"), 'F');
  EXPECT_TRUE(terminal.beeps().empty());

  terminal.type(keys::escape);
  EXPECT_EQ(screen::prompt_box(kit, lines, screen::centred, "FP"), 27);
}

TEST_F(Boxes, PromptBoxOfTwoLinesAtAGivenRow) {
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    // 19 characters: 21 columns wide, (79 - 21) / 2 = 29.
    expect_box(t, {16, 29, 19, 49}, kit.colours().attr(screen::colour::box), kit.colours().attr(kit::colour::shadow));
    EXPECT_EQ(t.text(17, 30, 19), "A longer first line");
    EXPECT_EQ(t.text(18, 30, 6), "short ");  // not centred
  });
  terminal.type(letter('n'));
  EXPECT_EQ(screen::prompt_box(kit, {"A longer first line", "short"}, {0, 16}, "YN"), 'N');
}

TEST_F(Boxes, PromptBoxWithNothingAllowedTakesAnyKey) {
  terminal.type(keys::f7);
  EXPECT_EQ(screen::prompt_box(kit, {"Done"}, screen::centred, ""), 0);
  terminal.type(letter('z'));
  EXPECT_EQ(screen::prompt_box(kit, {"Done"}, screen::centred, ""), 'Z');
}

TEST_F(Boxes, BannerCentresItsLinesAndStaysUntilClosed) {
  std::string line = "Reading GRIMHOLT.LST";
  auto banner = screen::open_banner_box(kit, {line}, screen::centred);
  line = "reused";
  terminal.type({keys::enter, keys::enter});
  kit.read_key();
  // 22 columns wide: (79 - 22) / 2 = 28; row (24 - 1) / 2 = 11.
  expect_box(terminal, {11, 28, 13, 49}, kit.colours().attr(screen::colour::box),
             kit.colours().attr(kit::colour::shadow));
  EXPECT_EQ(terminal.text(12, 29, 20), "Reading GRIMHOLT.LST");
  screen::close_banner_box(banner);
  EXPECT_FALSE(banner.open());
  kit.read_key();
  EXPECT_EQ(terminal.row_text(12), std::string(80, ' '));
}

TEST_F(Boxes, BannerCentresShorterLines) {
  auto banner = screen::open_banner_box(kit, {"Printing character sheet", "wait"}, {5, 3});
  terminal.type(keys::enter);
  kit.read_key();
  EXPECT_EQ(terminal.text(4, 6, 24), "Printing character sheet");
  EXPECT_EQ(terminal.text(5, 6, 24), "          wait          ");
}

}  // namespace
