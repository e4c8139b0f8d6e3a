/*
 * Refuses to start unless standard input and standard output are both terminals; when neither is,
 * the message names standard input, tested first.
 */
#include "shell/terminal_check.h"

#include <unistd.h>

#include <string>

namespace shell {

platform::Done check_terminals(std::string_view program_name) {
  const char* stream = nullptr;
  if (::isatty(STDIN_FILENO) == 0) {
    stream = "standard input";
  } else if (::isatty(STDOUT_FILENO) == 0) {
    stream = "standard output";
  } else {
    return {};
  }
  return platform::Refusal{std::string(program_name) + ": " + stream + " is not a terminal\n"};
}

}  // namespace shell
