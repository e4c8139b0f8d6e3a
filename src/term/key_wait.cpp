#include "term/key_wait.h"

#include <poll.h>

namespace term {
namespace {

constexpr int kHeld[] = {SIGTERM, SIGHUP, SIGINT, SIGTSTP, SIGCONT, SIGWINCH};

}  // namespace

KeyWait::KeyWait() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal_number : kHeld) sigaddset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, &before_);
}

KeyWait::~KeyWait() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

KeyWait::Woken KeyWait::wait(int input, int watch) const {
  sigset_t during = before_;
  for (const int signal_number : kHeld) sigdelset(&during, signal_number);
  pollfd descriptors[] = {{input, POLLIN, 0}, {watch, POLLIN, 0}};
  const nfds_t count = watch >= 0 ? 2 : 1;
  if (ppoll(descriptors, count, nullptr, &during) <= 0) return Woken::signal;
  // A key first: the folder is looked at once the keys typed are read.
  if (descriptors[0].revents != 0) return Woken::input;
  return Woken::watch;
}

}  // namespace term
