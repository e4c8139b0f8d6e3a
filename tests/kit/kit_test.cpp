#include "kit/kit.h"

#include <gtest/gtest.h>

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
    kit::Kit kit(terminal);
    kit.take_over_screen();
  }
  EXPECT_FALSE(terminal.full_screen());
}

TEST(Kit, CursorComesBackAsItWasRemembered) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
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

}  // namespace
