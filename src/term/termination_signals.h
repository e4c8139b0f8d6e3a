#pragma once

#include <csignal>
#include <optional>
#include <stdexcept>

namespace term {

// Thrown by a terminal's key loop after SIGTERM or SIGHUP, once the terminal
// has been given back. Unwinding closes every file the program holds open;
// main ends the process with 128 + signal.
class TerminationRequested : public std::runtime_error {
 public:
  explicit TerminationRequested(int signal_number);
  int signal_number() const { return signal_number_; }

 private:
  int signal_number_;
};

// While an object of this class lives, SIGTERM and SIGHUP are caught and only
// noted, to be acted on by whoever polls pending(). Only one may live at a
// time, as the note is shared with the signal handler.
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
};

}  // namespace term
