/*
 * Checks the scripted terminal that other tests type into and read screens from. Keys and probes
 * queue up in order, and read_key works through them; whatever is left at the end fails the test
 * unless it was left on purpose. Presented images wait until a flush or the next read_key makes
 * them visible.
 */
#include "support/scripted_terminal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

namespace keys = term::keys;

// The probe stands after the last key, so no later read reaches it. The failure is raised when the
// terminal goes out of scope, which is why it is created inside the checked block.
TEST(ScriptedTerminal, ProbeTheProgramNeverReachedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedTerminal terminal;
        terminal.type(keys::enter);
        terminal.probe([](const test_support::ScriptedTerminal&) {});
        EXPECT_EQ(terminal.read_key(), keys::enter);
      },
      "ended with 0 keys and 1 probes of the script unread");
}

TEST(ScriptedTerminal, UnreadKeysFailTheTestWithTheLastScreen) {
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedTerminal terminal;
        term::ScreenImage image{};
        image[0][0].ch = 'Z';
        terminal.present(image, {});
        terminal.flush();
        terminal.type({keys::f10, keys::escape});
      },
      "ended with 2 keys and 0 probes of the script unread; last screen:\nZ ");
}

TEST(ScriptedTerminal, RestLeftUnreadOnPurposePasses) {
  test_support::ScriptedTerminal terminal;
  terminal.type(keys::escape);
  terminal.probe([](const test_support::ScriptedTerminal&) { ADD_FAILURE() << "not reached"; });
  terminal.leave_rest_unread();
}

TEST(ScriptedTerminal, ProbesRunBeforeTheNextKey) {
  test_support::ScriptedTerminal terminal;
  std::optional<int> waits_seen;
  terminal.probe([&](const test_support::ScriptedTerminal& t) { waits_seen = t.waits(); });
  terminal.type(keys::f2);
  EXPECT_FALSE(waits_seen);
  EXPECT_EQ(terminal.read_key(), keys::f2);
  // The probe saw a count of 1, so the wait for this key was already counted when the probe ran.
  EXPECT_EQ(waits_seen, 1);
  EXPECT_THROW(terminal.read_key(), test_support::ScriptExhausted);
}

TEST(ScriptedTerminal, APresentedScreenIsShownAtTheNextWaitOrFlush) {
  test_support::ScriptedTerminal terminal;
  term::ScreenImage image{};
  image[0][0].ch = 'A';
  terminal.present(image, {});
  EXPECT_EQ(terminal.cell(0, 0).ch, ' ');
  EXPECT_EQ(terminal.frames(), 0);
  terminal.flush();
  EXPECT_EQ(terminal.cell(0, 0).ch, 'A');
  image[0][0].ch = 'B';
  terminal.present(image, {});
  terminal.type(keys::enter);
  terminal.read_key();
  EXPECT_EQ(terminal.cell(0, 0).ch, 'B');
  terminal.flush();
  // The first flush showed A and read_key showed B, which makes two frames; the last flush adds
  // none.
  EXPECT_EQ(terminal.frames(), 2) << "nothing new was presented to show again";
}

TEST(ScriptedTerminal, BlocksOfTextAndOfColourLetters) {
  test_support::ScriptedTerminal terminal;
  term::ScreenImage image{};
  image[1][2] = {0xC9, 0x1F};
  image[1][3] = {'A', 0x1F};
  image[2][2] = {0xB0, 0x08};
  terminal.present(image, {});
  terminal.flush();
  EXPECT_EQ(terminal.text_block(1, 1, 2, 3), " ╔A\n ░ \n");
  // A colour missing from the given pairs comes out as a question mark, here 0x08 at row 2, column
  // 2. Cells left untouched have colour 0x07.
  EXPECT_EQ(terminal.colour_block(1, 1, 2, 3, {{'w', 0x1F}, {'.', 0x07}}), ".ww\n.?.\n");
  // Of five columns from 78 only 78 and 79 exist, so two are returned rather than padding.
  EXPECT_EQ(terminal.text_block(0, 78, 1, 5), "  \n") << "cut at the right edge";
  EXPECT_EQ(terminal.colour_block(24, 0, 3, 2, {{'.', 0x07}}), "..\n") << "cut at the bottom";
}

}  // namespace
