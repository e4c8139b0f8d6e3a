/*
 * Raises real signals in the test process to check that TerminationSignals keeps the first one and
 * puts the earlier handlers back when destroyed.
 */
#include "term/termination_signals.h"

#include <gtest/gtest.h>

namespace term {
namespace {

extern "C" void ignore_signal(int) {}

sighandler_t current_handler(int signal_number) {
  // With no new action given, sigaction only reads the current one.
  struct sigaction action {};
  sigaction(signal_number, nullptr, &action);
  return action.sa_handler;
}

TEST(TerminationSignals, NotesTheFirstSignalAndRestoresTheHandlersBefore) {
  // Own handlers go in first, so that their return can be recognised afterwards.
  signal(SIGTERM, ignore_signal);
  signal(SIGHUP, ignore_signal);
  {
    TerminationSignals signals;
    EXPECT_FALSE(signals.pending());
    raise(SIGHUP);
    raise(SIGTERM);
    EXPECT_EQ(signals.pending(), SIGHUP);
  }
  EXPECT_EQ(current_handler(SIGTERM), ignore_signal);
  EXPECT_EQ(current_handler(SIGHUP), ignore_signal);
  {
    TerminationSignals again;
    EXPECT_FALSE(again.pending()) << "a signal of an earlier run must not end the next one";
  }
  signal(SIGTERM, SIG_DFL);
  signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace term
