#pragma once

#include <csignal>

namespace term {

// Installs `handler` for `signal_number` and keeps the action it replaces
// in `previous`, to be put back with sigaction. No SA_RESTART: a read
// waiting for a key returns early, so that the key loop looks at the note
// the handler left.
void install_signal_handler(int signal_number, void (*handler)(int), struct sigaction& previous);

}  // namespace term
