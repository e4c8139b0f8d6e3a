/*
 * Sets two signals to be ignored, a setting that programs started through exec inherit.
 */
#include "platform/write_signals.h"

#include <csignal>

namespace platform {

void ignore_write_signals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
