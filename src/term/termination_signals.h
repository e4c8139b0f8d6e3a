#pragma once

#include <csignal>
#include <optional>
#include <stdexcept>

namespace term {

// Thrown by a terminal's key loop after SIGTERM, SIGHUP or SIGINT, once the terminal
// has been given back. Unwinding closes every file the program holds open;
// main ends the process with 128 + signal.
class TerminationRequested : public std::runtime_error {
 public:
  explicit TerminationRequested(int signal_number);
  int signal_number() const { return signal_number_; }

 private:
  int signal_number_;
};

// While an object of this class lives, SIGTERM, SIGHUP and SIGINT are caught
// and only noted, to be acted on by whoever polls pending(), so that a save
// under way when one comes is finished first (and curses' own handler, which
// would end the program at once, never runs). Only one may live at a time,
// as the note is shared with the signal handler.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The first signal caught since the object was made.
  std::optional<int> pending() const;

 private:
  struct sigaction previous_term_ {};
  struct sigaction previous_hangup_ {};
  struct sigaction previous_interrupt_ {};
};

}  // namespace term
