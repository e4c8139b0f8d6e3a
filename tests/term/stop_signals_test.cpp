#include "term/stop_signals.h"

#include <gtest/gtest.h>

namespace term {
namespace {

extern "C" void ignore_stop(int) {}

sighandler_t current_handler(int signal_number) {
  struct sigaction action {};
  sigaction(signal_number, nullptr, &action);
  return action.sa_handler;
}

// SIGTSTP and SIGCONT are noted once each, do not stop the test, and the
// handlers before come back.
TEST(StopSignals, NotesStopAndContinueAndRestoresTheHandlersBefore) {
  signal(SIGTSTP, ignore_stop);
  signal(SIGCONT, ignore_stop);
  {
    StopSignals stops;
    EXPECT_TRUE(stops.stopping_allowed());
    EXPECT_FALSE(stops.take_stop_request());
    raise(SIGTSTP);
    raise(SIGCONT);
    EXPECT_TRUE(stops.take_stop_request());
    EXPECT_FALSE(stops.take_stop_request());
    EXPECT_TRUE(stops.take_continued());
    EXPECT_FALSE(stops.take_continued());
    raise(SIGTSTP);
  }
  EXPECT_EQ(current_handler(SIGTSTP), ignore_stop);
  EXPECT_EQ(current_handler(SIGCONT), ignore_stop);
  {
    StopSignals again;
    EXPECT_FALSE(again.take_stop_request()) << "a stop of an earlier run must not stop the next one";
  }
  signal(SIGTSTP, SIG_DFL);
  signal(SIGCONT, SIG_DFL);
}

// A program started with SIGTSTP ignored has no job control to come back
// from a stop: it is never stopped.
TEST(StopSignals, IgnoredAtStartStaysIgnored) {
  signal(SIGTSTP, SIG_IGN);
  {
    StopSignals stops;
    EXPECT_FALSE(stops.stopping_allowed());
    EXPECT_EQ(current_handler(SIGTSTP), SIG_IGN);
    stops.stop(StopSignals::Whom::process);  // returns at once
    raise(SIGTSTP);
    EXPECT_FALSE(stops.take_stop_request());
  }
  EXPECT_EQ(current_handler(SIGTSTP), SIG_IGN);
  signal(SIGTSTP, SIG_DFL);
}

}  // namespace
}  // namespace term
