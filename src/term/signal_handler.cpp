/*
 * Starts from a zeroed action with an empty mask, so other signals can still interrupt the
 * handler.
 */
#include "term/signal_handler.h"

namespace term {

void install_signal_handler(int signal_number, void (*handler)(int), struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signal_number, &action, &previous);
}

}  // namespace term
