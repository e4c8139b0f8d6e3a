/*
 * Drives a kit::Kit against a scripted terminal and checks what reaches it: taking over the screen
 * and giving it back, the cursor, keys, beeps and the message line. Each test builds the terminal
 * first and the kit on top of it, so the kit is destroyed while its terminal still exists. Drawing
 * changes only the kit's own screen image; the terminal shows it after present or read_key. Keys
 * have to be queued with type before read_key asks for them, or it throws ScriptExhausted.
 */
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/colour_roles.h"
#include "kit/window.h"
#include "support/scripted_terminal.h"

namespace {

TEST(Kit, StartingLeavesTheTerminalAloneUntilTheScreenIsTakenOver) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  EXPECT_FALSE(terminal.full_screen());
  kit.take_over_screen();
  EXPECT_TRUE(terminal.full_screen());
  EXPECT_EQ(kit.cursor().shape, term::CursorShape::hidden);
  kit.close();
  EXPECT_FALSE(terminal.full_screen());
}

TEST(Kit, TheTerminalIsGivenBackWhenTheKitGoesAway) {
  test_support::ScriptedTerminal terminal;
  {
    // The inner block ends the kit's life with the screen still taken over and no call to close,
    // so only the destructor can give the terminal back.
    kit::Kit kit(terminal);
    kit.take_over_screen();
  }
  EXPECT_FALSE(terminal.full_screen());
}

TEST(Kit, CursorComesBackAsItWasRemembered) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  // Placed before the takeover, so this is the state restore_cursor must bring back, and not the
  // later one at 10, 10.
  kit.place_cursor(3, 4, term::CursorShape::insert);
  kit.take_over_screen();
  kit.place_cursor(10, 10, term::CursorShape::overwrite);
  kit.restore_cursor();
  EXPECT_EQ(kit.cursor(), (term::CursorState{term::CursorShape::insert, 3, 4}));
}

TEST(Kit, ReadKeyPresentsTheScreenFirst) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  kit::Window w(kit, {2, 2, 1, 5}, 7);
  w.show();
  w.write(0, 0, "HELLO", 7);
  terminal.type(term::keys::escape);
  EXPECT_EQ(kit.read_key(), term::keys::escape);
  EXPECT_EQ(terminal.text(2, 2, 5), "HELLO");
  EXPECT_THROW(kit.read_key(), test_support::ScriptExhausted);
}

TEST(Kit, PresentShowsTheScreenWithoutWaitingForAKey) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  kit.take_over_screen();
  kit::Window w(kit, {2, 2, 1, 5}, 7);
  w.show();
  w.write(0, 0, "HELLO", 7);
  EXPECT_EQ(terminal.frames(), 0) << "drawing alone shows nothing";
  kit.present();
  EXPECT_EQ(terminal.frames(), 1);
  EXPECT_EQ(terminal.text(2, 2, 5), "HELLO");
  EXPECT_EQ(terminal.waits(), 0);
}

TEST(Kit, BeepHoldsTheFrequencyInRange) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  kit.beep(10, 100);
  // The second argument is held between 40 and 20000: 10 becomes 40 and 30000 becomes 20000, while
  // 100 passes unchanged. The first is passed on as given.
  kit.beep(5, 10);
  kit.beep(5, 30000);
  using Beep = test_support::ScriptedTerminal::Beep;
  EXPECT_EQ(terminal.beeps(), (std::vector<Beep>{{10, 100}, {5, 40}, {5, 20000}}));
}

TEST(MessageLine, ShowsTextWithABlankRestAndLeavesWhenHidden) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  kit.message_line().show("Help text", 7);
  const auto& image = kit.screen().image();
  EXPECT_EQ(image[24][0], (term::Cell{'H', kit.colours().attr(kit::colour::message_line)}));
  EXPECT_EQ(image[24][79], (term::Cell{' ', kit.colours().attr(kit::colour::message_line)}));
  kit.message_line().hide();
  EXPECT_EQ(kit.screen().image()[24][0], term::Cell{});
}

// What a message says replaces all of the last one, in its own colour, and
// comes above a window that was shown over the line meanwhile.
TEST(MessageLine, EachTextReplacesTheLastWholeAndOnTop) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  const auto text_of_line = [&] {
    std::string text;
    for (const term::Cell& cell : kit.screen().image()[24]) text += static_cast<char>(cell.ch);
    return text;
  };
  // Needs a text of at most 80 characters, as the unsigned subtraction would wrap on a longer one.
  const auto padded = [](std::string text) { return text.append(80 - text.size(), ' '); };
  kit.message_line().show("A much longer help text", kit::colour::message_line);
  kit.message_line().show("Short", kit::colour::message_line);
  EXPECT_EQ(text_of_line(), padded("Short"));

  kit::Window over(kit, {24, 10, 1, 20}, kit::colour::error_line);
  over.show();
  over.write(0, 0, "COVERING", kit::colour::error_line);
  kit.message_line().show("Again", kit::colour::message_line);
  EXPECT_EQ(text_of_line(), padded("Again"));

  // Were the two attributes equal, the last check would pass even if the line kept its old colour.
  // Column 79 lies past the text, so it shows that the blank rest is recoloured too.
  ASSERT_NE(kit.colours().attr(kit::colour::error_line), kit.colours().attr(kit::colour::message_line));
  kit.message_line().show("An error", kit::colour::error_line);
  EXPECT_EQ(kit.screen().image()[24][79], (term::Cell{' ', kit.colours().attr(kit::colour::error_line)}));
}

}  // namespace
