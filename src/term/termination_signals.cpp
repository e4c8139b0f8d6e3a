#include "term/termination_signals.h"

#include <atomic>
#include <string>

#include "term/signal_handler.h"

namespace term {
namespace {

// The one thing a signal handler may safely do here is store a number; it is
// file-local because a handler cannot reach any object. 0 means none caught.
std::atomic<int> caught_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");

extern "C" void note_signal(int signal_number) {
  int none = 0;
  caught_signal.compare_exchange_strong(none, signal_number);
}

}  // namespace

TerminationRequested::TerminationRequested(int signal_number)
    : std::runtime_error("ended by signal " + std::to_string(signal_number)), signal_number_(signal_number) {}

TerminationSignals::TerminationSignals() {
  caught_signal.store(0);
  install_signal_handler(SIGTERM, note_signal, previous_term_);
  install_signal_handler(SIGHUP, note_signal, previous_hangup_);
  install_signal_handler(SIGINT, note_signal, previous_interrupt_);
}

TerminationSignals::~TerminationSignals() {
  sigaction(SIGTERM, &previous_term_, nullptr);
  sigaction(SIGHUP, &previous_hangup_, nullptr);
  sigaction(SIGINT, &previous_interrupt_, nullptr);
}

std::optional<int> TerminationSignals::pending() const {
  const int signal_number = caught_signal.load();
  if (signal_number == 0) return std::nullopt;
  return signal_number;
}

}  // namespace term
