/*
 * Checks the small key-reading helpers and the beep. Keys are queued on a scripted terminal, and a
 * key left over at the end shows where a helper stopped reading.
 */
#include "screen/keys.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

using term::Key;
namespace keys = term::keys;

using ScreenKeys = test_support::KitTest;

TEST_F(ScreenKeys, ReadAllowedKeyUpperCasesAndSkipsOthersSilently) {
  terminal.type({Key::character('x'), keys::f10, Key::character('p')});
  EXPECT_EQ(screen::read_allowed_key(kit, "FP"), 'P');
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(ScreenKeys, ReadAllowedKeyUpperCasesAccentedLetters) {
  // a with diaeresis (0x84) has the capital 0x8E in code page 437.
  terminal.type(Key::character(0x84));
  // The result must be the positive code 0x8E, even where char is signed and the same byte in the
  // list would be negative.
  EXPECT_EQ(screen::read_allowed_key(kit, "\x8E"), 0x8E);
}

TEST_F(ScreenKeys, AnyKeyIsAClickButNotTheWheel) {
  // Both wheel events are passed over and the click ends the read with 0. Enter must still be
  // unread afterwards, which proves that it was the click that counted.
  terminal.type({Key::mouse(keys::wheel_down, 3, 4), Key::mouse(keys::wheel_up, 3, 4), Key::mouse(keys::click, 3, 4),
                 keys::enter});
  EXPECT_EQ(screen::read_allowed_key(kit, ""), 0);
  EXPECT_EQ(kit.read_key(), keys::enter);
}

TEST_F(ScreenKeys, EscapeAlwaysGetsThrough) {
  terminal.type(keys::escape);
  EXPECT_EQ(screen::read_allowed_key(kit, "YN"), screen::kEscapeCharacter);
}

TEST_F(ScreenKeys, WaitForEscapeDropsEverythingElse) {
  terminal.type({Key::character('a'), keys::enter, keys::f2, keys::escape, keys::enter});
  screen::wait_for_escape(kit);
  EXPECT_EQ(kit.read_key(), keys::enter);
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(ScreenKeys, BeepHoldsTheFrequencyInRange) {
  screen::beep(kit, 10, 100);
  screen::beep(kit, 5, 10);
  screen::beep(kit, 5, 30000);
  // Frequencies are held between 40 and 20000: 10 is raised and 30000 lowered, while 100 passes
  // unchanged.
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>{{10, 100}, {5, 40}, {5, 20000}}));
}

}  // namespace
