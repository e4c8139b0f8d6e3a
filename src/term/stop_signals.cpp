/*
 * Turns SIGTSTP and SIGCONT into two flags for the key loop to poll, and carries out the real stop
 * when asked. The take calls read and clear a flag in one step, so a signal landing in between is
 * not lost. stop() lends SIGTSTP back to its default action; the SIGCONT that ends the stop sets
 * the continued flag.
 */
#include "term/stop_signals.h"

#include <atomic>

#include "term/signal_handler.h"

namespace term {
namespace {

// A signal handler can reach no object, so the notes are file-local; all it
// does is set one.
std::atomic<bool> stop_requested{false};
std::atomic<bool> continued{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need lock-free flags");

extern "C" void note_stop(int) { stop_requested.store(true); }
extern "C" void note_continue(int) { continued.store(true); }

}  // namespace

StopSignals::StopSignals() {
  stop_requested.store(false);
  continued.store(false);
  // A query only: where SIGTSTP is ignored, nothing is installed and the destructor restores
  // nothing.
  sigaction(SIGTSTP, nullptr, &previous_stop_);
  stopping_allowed_ = previous_stop_.sa_handler != SIG_IGN;
  if (stopping_allowed_) install_signal_handler(SIGTSTP, note_stop, previous_stop_);
  install_signal_handler(SIGCONT, note_continue, previous_continue_);
}

StopSignals::~StopSignals() {
  if (stopping_allowed_) sigaction(SIGTSTP, &previous_stop_, nullptr);
  sigaction(SIGCONT, &previous_continue_, nullptr);
}

bool StopSignals::take_stop_request() { return stop_requested.exchange(false); }

bool StopSignals::take_continued() { return continued.exchange(false); }

bool StopSignals::any_noted() const { return stop_requested.load() || continued.load(); }

void StopSignals::stop(Whom whom) {
  if (!stopping_allowed_) return;
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &default_action, &ours);
  sigset_t stop_only;
  sigemptyset(&stop_only);
  sigaddset(&stop_only, SIGTSTP);
  // While blocked, SIGTSTP would only stay pending and the code would run on without stopping.
  sigprocmask(SIG_UNBLOCK, &stop_only, nullptr);
  if (whom == Whom::process_group) {
    // Pid 0 addresses the caller's whole process group, this process included.
    kill(0, SIGTSTP);
  } else {
    raise(SIGTSTP);
  }
  // Here once continued.
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace term
