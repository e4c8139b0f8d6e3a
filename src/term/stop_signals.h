#pragma once

#include <csignal>

namespace term {

// While an object of this class lives, SIGTSTP sent from outside and SIGCONT
// are caught and only noted, to be acted on by whoever polls them. A process
// started with SIGTSTP ignored keeps it ignored and is never stopped. Only
// one may live at a time, as the notes are shared with the signal handlers.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool stopping_allowed() const { return stopping_allowed_; }

  // Whether SIGTSTP came since the last call.
  bool take_stop_request();
  // Whether the process was continued since the last call.
  bool take_continued();
  // Whether either is noted and not yet taken.
  bool any_noted() const;

  // The suspend key stops the whole process group, as the terminal does in
  // its normal mode, so that a wrapper script stops too and the shell gets
  // the terminal back; SIGTSTP from outside stops the process it was sent
  // to.
  enum class Whom { process, process_group };
  // Stops as SIGTSTP's own action would and returns once continued.
  void stop(Whom whom);

 private:
  bool stopping_allowed_ = false;
  struct sigaction previous_stop_ {};
  struct sigaction previous_continue_ {};
};

}  // namespace term
