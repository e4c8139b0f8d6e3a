/*
 * Checks the message, prompt and banner boxes on a scripted terminal: where they are drawn, which
 * keys they take and what they leave behind. The first two block until they get a suitable key, so
 * a test queues its keys first and places a probe among them to look at the screen while the box
 * is still open. A banner returns at once and stays until closed, so its tests look at the
 * terminal after a read_key, for which a key must be queued too.
 */
#include "screen/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "support/colour_legend.h"
#include "support/frame_cells.h"
#include "support/keys.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

using term::Key;
namespace keys = term::keys;

using test_support::letter;

using Boxes = test_support::KitTest;

// 'r' the message box, 'x' the prompt and banner boxes, '#' their shadow
// and '.' the screen around them.
test_support::Legend box_legend(kit::Kit& kit) {
  test_support::Legend legend = test_support::colour_legend(
      kit.colours(),
      {{'r', screen::colour::message_box}, {'x', screen::colour::box}, {'#', kit::colour::shadow}});
  // The surrounding screen has no colour role in the list above; it is recognised by the attribute
  // of a default cell.
  legend.push_back({'.', term::Cell{}.attr});
  return legend;
}

// The longer line sets the width: 28 characters of the Escape line, a space and a frame column on
// each side make 32, and (79 - 32) / 2 = 23 is the left column.
TEST_F(Boxes, MessageBoxGeometry) {
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    // Rows 7-12, columns 22-56: the box at rows 8-11, columns 23-54, its
    // text centred, the shadow right of it and below.
    EXPECT_EQ(t.text_block(7, 22, 6, 35),
              "                                   \n"
              " ╔══════════════════════════════╗  \n"
              " ║    Printer Not Available     ║  \n"
              " ║ Press ESCape to Continue.... ║  \n"
              " ╚══════════════════════════════╝  \n"
              "                                   \n");
    // The shadow is two columns wide and starts one row below the top: columns 55-56 beside the
    // box, then row 12 from column 25 to 56.
    EXPECT_EQ(t.colour_block(7, 22, 6, 35, box_legend(kit)),
              "...................................\n"
              ".rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr..\n"
              ".rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr##\n"
              ".rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr##\n"
              ".rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr##\n"
              "...################################\n");
  });
  terminal.type(keys::escape);
  screen::message_box(kit, "Printer Not Available");
}

TEST_F(Boxes, MessageBoxCutsLongTexts) {
  const std::string seventy_six(76, 'a');
  // The first 76 characters differ from the rest, so a single c on the screen would show a cut in
  // the wrong place. The other text fits exactly: 76 and 4 for spaces and frame make 80.
  const std::string hundred = std::string(76, 'b') + std::string(24, 'c');
  const std::string red_row(80, 'r');
  std::string double_line;
  for (int i = 0; i < 78; ++i) double_line += "═";
  for (const std::string& text : {seventy_six, hundred}) {
    terminal.probe([this, text, red_row, double_line](const test_support::ScriptedTerminal& t) {
      // The whole width, the text cut to 76 characters.
      EXPECT_EQ(t.text_block(8, 0, 4, 80),
                "╔" + double_line + "╗\n" + "║ " + text.substr(0, 76) + " ║\n" +
                    "║                         Press ESCape to Continue....                         ║\n" + "╚" +
                    double_line + "╝\n");
      // At full width there is no room for a shadow on the right; the one below still starts two
      // columns in and ends at the screen's edge, hence 78 cells.
      EXPECT_EQ(t.colour_block(8, 0, 5, 80, box_legend(kit)),
                red_row + "\n" + red_row + "\n" + red_row + "\n" + red_row + "\n.." + std::string(78, '#') + "\n");
    });
    terminal.type(keys::escape);
    screen::message_box(kit, text);
  }
}

TEST_F(Boxes, MessageBoxWantsOnlyEscapeAndBeepsOnce) {
  // Four keys the box refuses, yet one beep is expected for all of them together. The probe after
  // them shows that the box is still open.
  terminal.type({letter('y'), keys::enter, keys::f10, keys::up});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(9, 28, 7), "Printer"); });
  terminal.type(keys::escape);
  // Not for the box, which Escape has closed by then: this key must still be waiting for the
  // read_key below.
  terminal.type(keys::enter);
  screen::message_box(kit, "Printer Not Available");
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>{{10, 100}}));
  // Closed: what was below comes back.
  EXPECT_EQ(kit.read_key(), keys::enter);
  EXPECT_EQ(terminal.row_text(9), std::string(80, ' '));
}

// The banner's frame starts at row 11, which is also the bottom row of the message box, so the two
// overlap in that row.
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
    // Rows 10-14, columns 21-58: centred on the screen.
    EXPECT_EQ(t.text_block(10, 21, 5, 38),
              "                                      \n"
              " ╔═════════════════════════════════╗  \n"
              " ║ Print to File or Printer (F/P)? ║  \n"
              " ╚═════════════════════════════════╝  \n"
              "                                      \n");
    EXPECT_EQ(t.colour_block(10, 21, 5, 38, box_legend(kit)),
              "......................................\n"
              ".xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..\n"
              ".xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx##\n"
              ".xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx##\n"
              "...###################################\n");
  });
  terminal.type({letter('x'), keys::f2, letter('f')});
  // The x and F2 are passed over without a beep, and the small f is matched and returned as a
  // capital.
  EXPECT_EQ(screen::prompt_box(kit, lines, screen::centred, "FP"), 'F');
  EXPECT_TRUE(terminal.beeps().empty());

  terminal.type(keys::escape);
  // Escape ends the prompt although it is not among the allowed keys, and comes back as its
  // character code, 27. A caller has to expect it besides the letters it listed.
  EXPECT_EQ(screen::prompt_box(kit, lines, screen::centred, "FP"), 27);
}

TEST_F(Boxes, PromptBoxOfTwoLinesAtAGivenRow) {
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    // 19 characters: 21 columns wide, (79 - 21) / 2 = 29; the lines are not
    // centred.
    EXPECT_EQ(t.text_block(15, 28, 6, 24),
              "                        \n"
              " ╔═══════════════════╗  \n"
              " ║A longer first line║  \n"
              " ║short              ║  \n"
              " ╚═══════════════════╝  \n"
              "                        \n");
    EXPECT_EQ(t.colour_block(15, 28, 6, 24, box_legend(kit)),
              "........................\n"
              ".xxxxxxxxxxxxxxxxxxxxx..\n"
              ".xxxxxxxxxxxxxxxxxxxxx##\n"
              ".xxxxxxxxxxxxxxxxxxxxx##\n"
              ".xxxxxxxxxxxxxxxxxxxxx##\n"
              "...#####################\n");
  });
  terminal.type(letter('n'));
  // The position is column first, then row, the reverse of the terminal's own calls. Column 0 asks
  // for centring across the screen, so the box starts at column 29 and not at the left edge, while
  // row 16 is taken as given.
  EXPECT_EQ(screen::prompt_box(kit, {"A longer first line", "short"}, {0, 16}, "YN"), 'N');
}

TEST_F(Boxes, PromptBoxWithNothingAllowedTakesAnyKey) {
  terminal.type(keys::f7);
  // A key without a character, such as F7, ends the prompt with 0; a letter comes back as a
  // capital.
  EXPECT_EQ(screen::prompt_box(kit, {"Done"}, screen::centred, ""), 0);
  terminal.type(letter('z'));
  EXPECT_EQ(screen::prompt_box(kit, {"Done"}, screen::centred, ""), 'Z');
}

// A click on the frame or shadow of a box is the box's, and no key: the
// message box stays until Escape, the prompt that takes any key takes the
// click in its text.
TEST_F(Boxes, AClickOnABoxsFrameOrShadowIsNoKey) {
  // "Printer Not Available": 32 columns at row 8, column 23.
  for (const Key& click : test_support::clicks_on_frame({8, 23, 4, 32}, true)) terminal.type(click);
  // Neither a click in the message's text nor one outside the box closes it, as the probe that
  // follows confirms.
  terminal.type({Key::mouse(keys::click, 9, 30), Key::mouse(keys::click, 0, 0)});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(9, 28, 21), "Printer Not Available") << t.dump();
  });
  terminal.type(keys::escape);
  screen::message_box(kit, "Printer Not Available");

  // "Done": 6 columns and 3 rows at row 11, column 36.
  for (const Key& click : test_support::clicks_on_frame({11, 36, 3, 6}, true)) terminal.type(click);
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(12, 37, 4), "Done") << t.dump(); });
  // Row 12 holds the text in columns 37-40, so this click is inside it. It ends the prompt like a
  // key without a character, with 0.
  terminal.type(Key::mouse(keys::click, 12, 38));
  EXPECT_EQ(screen::prompt_box(kit, {"Done"}, screen::centred, ""), 0);
}

TEST_F(Boxes, BannerCentresItsLinesAndStaysUntilClosed) {
  std::string line = "Reading GRIMHOLT.LST";
  auto banner = screen::open_banner_box(kit, {line}, screen::centred);
  // The banner outlives this call's arguments, so it must go on showing the old text after the
  // caller's string has changed.
  line = "reused";
  // One key for each of the two read_key calls, before and after the banner is closed.
  terminal.type({keys::enter, keys::enter});
  kit.read_key();
  // 22 columns wide: (79 - 22) / 2 = 28; row (24 - 1) / 2 = 11.
  EXPECT_EQ(terminal.text_block(10, 27, 5, 25),
            "                         \n"
            " ╔════════════════════╗  \n"
            " ║Reading GRIMHOLT.LST║  \n"
            " ╚════════════════════╝  \n"
            "                         \n");
  EXPECT_EQ(terminal.colour_block(10, 27, 5, 25, box_legend(kit)),
            ".........................\n"
            ".xxxxxxxxxxxxxxxxxxxxxx..\n"
            ".xxxxxxxxxxxxxxxxxxxxxx##\n"
            ".xxxxxxxxxxxxxxxxxxxxxx##\n"
            "...######################\n");
  screen::close_banner_box(banner);
  EXPECT_FALSE(banner.open());
  kit.read_key();
  EXPECT_EQ(terminal.row_text(12), std::string(80, ' '));
}

TEST_F(Boxes, BannerCentresShorterLines) {
  // Column 5, row 3 is the corner of the frame, so the text starts at row 4, column 6.
  auto banner = screen::open_banner_box(kit, {"Printing character sheet", "wait"}, {5, 3});
  terminal.type(keys::enter);
  kit.read_key();
  EXPECT_EQ(terminal.text(4, 6, 24), "Printing character sheet");
  // Unlike a prompt's lines, a banner's shorter lines are centred: (24 - 4) / 2 = 10 spaces on
  // each side.
  EXPECT_EQ(terminal.text(5, 6, 24), "          wait          ");
}

}  // namespace
