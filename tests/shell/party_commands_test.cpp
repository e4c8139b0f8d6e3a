/*
 * Runs the party editor and the transfer of a party from the main menu, and checks which game
 * counts as loaded afterwards. The current game, shown in the status window, and the name the next
 * selection starts from are two separate things: a transfer changes the second and leaves the
 * first. Keys and probes are queued in order and take effect when run() plays them.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixtures.h"
#include "game_directory.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

constexpr const char* kFirstRow = "GHSAVE1.SAV  Hollow Crown At the ford 12/3/1402 9";

class PartyCommands : public shell_tests::GameDirectoryTest {
 protected:
  PartyCommands() {
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Sword"}};
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  // Picks the first row of the list and then accepts the form, so the loaded game is GHSAVE1.SAV.
  void load_first_game() { terminal.type({letter('l'), keys::enter, keys::enter}); }
  void expect_status(std::string expected) {
    terminal.probe([expected](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(19).find(expected), std::string::npos) << t.dump();
    });
  }
};

TEST_F(PartyCommands, PartyInTheEditMenuOpensThePartyEditor) {
  load_first_game();
  terminal.type({letter('e'), letter('p')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(5, 35, 12), "Party Editor") << t.dump();
    EXPECT_EQ(t.text(24, 0, 16), "Party's Florins.");
  });
  // The first Escape and y leave the party editor, the second Escape closes the Edit menu, and q
  // ends the run.
  terminal.type({keys::escape, letter('y'), keys::escape, letter('q')});
  EXPECT_EQ(run(), 0);
}

// After a transfer the next selection starts from the destination's name,
// while the current game stays the one loaded.
TEST_F(PartyCommands, XferLeavesTheDestinationsNameForTheNextSelection) {
  // Read before the run, so that the comparison at the end shows the source file unchanged to the
  // byte.
  const fixtures::Bytes first = fixtures::read_file(saves + "GHSAVE1.SAV");
  load_first_game();
  expect_status(kFirstRow);
  terminal.type({letter('x'), keys::down, keys::enter});
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(11, 28, 12), "GHSAVE2.SAV ") << t.dump(); });
  // Enter accepts the destination, and the transfer waits for the y that confirms it.
  terminal.type({keys::enter, letter('y')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(17).find("Party transfered"), std::string::npos) << t.dump();
  });
  terminal.type(keys::enter);
  expect_status(kFirstRow);
  terminal.type({letter('l'), keys::escape});
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(11, 15, 12), "GHSAVE2.SAV ") << t.dump(); });
  // Abandoned, the selection leaves the current game on show.
  terminal.type(keys::escape);
  expect_status(kFirstRow);
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE1.SAV"), first);
}

// A destination that cannot be opened unloads the game: the status window
// says so, and the commands that need a game ask for one.
TEST_F(PartyCommands, XferToADestinationThatCannotBeOpenedUnloadsTheGame) {
  load_first_game();
  expect_status(kFirstRow);
  // F6 blanks the field, so the missing file's name stands there alone.
  terminal.type({letter('x'), keys::escape, keys::f6});
  terminal.type_text("GHSAVE9.SAV");
  terminal.type(keys::enter);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("GHSAVE9.SAV: No such file or directory"), std::string::npos) << t.dump();
  });
  terminal.type(keys::escape);
  expect_status("None Selected");
  terminal.type({letter('e'), letter('c')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("No saved game loaded - please load a game first."), std::string::npos) << t.dump();
  });
  // One Escape closes the message and one the Edit menu; the status must still say that no game is
  // selected.
  terminal.type({keys::escape, keys::escape});
  expect_status("None Selected");
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

}  // namespace
