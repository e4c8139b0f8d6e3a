#include "term/key_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "term/termination_signals.h"

namespace term {
namespace {

bool is_held(int signal_number) {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, signal_number) == 1;
}

// Each signal the key loop ends on, sent after the loop's last look at the
// notes and before the wait: held until the wait, which it then wakes
// (else the program would sleep on until the next key).
TEST(KeyWait, ATerminationSignalBeforeTheWaitWakesIt) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal_number);
    int never_written[2];
    ASSERT_EQ(pipe(never_written), 0);
    {
      const TerminationSignals signals;
      const KeyWait wait;
      raise(signal_number);
      ASSERT_TRUE(is_held(signal_number)) << "caught before the wait, it would wake nothing";
      EXPECT_FALSE(signals.pending());
      EXPECT_EQ(wait.wait(never_written[0], -1), KeyWait::Woken::signal);
      EXPECT_EQ(signals.pending(), signal_number);
    }
    close(never_written[0]);
    close(never_written[1]);
  }
}

}  // namespace
}  // namespace term
