#pragma once

#include <csignal>

namespace term {

// While an object of this class lives, the signals the key loop acts on
// (termination, stop and continue, resize) wait in the kernel instead of
// being caught, so that none can come between the loop's last look at their
// notes and the wait: wait() lets them in, and wakes at once for one.
class KeyWait {
 public:
  KeyWait();
  ~KeyWait();
  KeyWait(const KeyWait&) = delete;
  KeyWait& operator=(const KeyWait&) = delete;

  enum class Woken { input, watch, signal };
  // Waits, as long as it takes, until `input` can be read, `watch` (when it
  // is 0 or more) can be read, or a signal has been caught.
  Woken wait(int input, int watch) const;

 private:
  sigset_t before_{};
};

}  // namespace term
