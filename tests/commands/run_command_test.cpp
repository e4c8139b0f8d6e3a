/*
 * Checks who shows a refusal: a command only returns it, and run_command turns it into one message
 * box that waits for Escape. Two tests pass lambdas through run_command, one refusing and one
 * done; the last calls real commands directly, so that a box could only come from them. The
 * terminal's counts of beeps and waits tell whether a box was shown.
 */
#include "commands/run_command.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/edit_characters.h"
#include "commands/edit_party.h"
#include "commands/party_report.h"
#include "commands/session.h"
#include "commands/transfer_party.h"
#include "data/current_game.h"
#include "support/keys.h"
#include "support/program_fixture.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;

class RunCommand : public test_support::ProgramTest {
 protected:
  commands::Session session{kit, state, printer};
};

TEST_F(RunCommand, ARefusalShowsExactlyOneBoxHoldingItsMessage) {
  int runs = 0;
  // Probe and Escape are queued before the run, as run_command returns only once its box is
  // closed.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("GHSAVE1.SAV is a backup; copy it to a .SAV name to change it."), std::string::npos)
        << t.dump();
    EXPECT_NE(t.row_text(10).find("Press ESCape to Continue...."), std::string::npos) << t.dump();
  });
  terminal.type(keys::escape);
  commands::run_command(session, [&](commands::Session&) -> platform::Done {
    ++runs;
    return platform::Refusal{"GHSAVE1.SAV is a backup; copy it to a .SAV name to change it."};
  });
  // A refused command is not tried again after its box.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(terminal.beeps().size(), 1u);
  EXPECT_EQ(terminal.waits(), 1) << "one box, closed by one Escape";
}

TEST_F(RunCommand, ACommandThatIsDoneShowsNothing) {
  commands::run_command(session, [](commands::Session&) -> platform::Done { return {}; });
  EXPECT_TRUE(terminal.beeps().empty());
  EXPECT_EQ(terminal.waits(), 0);
}

// The commands give their refusals back and show no box of their own: here
// without a game loaded, before they ask anything.
TEST_F(RunCommand, CommandsGiveTheirRefusalsBackWithoutABox) {
  const commands::Command needing_a_game[] = {commands::edit_characters, commands::edit_party, commands::party_report,
                                              commands::transfer_party};
  for (const commands::Command& command : needing_a_game) {
    const platform::Done done = command(session);
    // ASSERT rather than EXPECT: a command that was done has no refusal to read below.
    ASSERT_FALSE(done);
    EXPECT_EQ(done.refusal().message, data::no_game_loaded_text);
  }
  EXPECT_TRUE(terminal.beeps().empty());
  EXPECT_EQ(terminal.waits(), 0);
}

}  // namespace
