#pragma once

#include <string>
#include <vector>

namespace e2e {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
  // User and system time of the program.
  double cpu_seconds = 0;
};

// Runs a program in `directory` with standard input from /dev/null and
// standard output and error into files, so that none of them is a terminal.
// With `standard_output` (such as /dev/full), standard output goes there
// instead and `out` stays empty. With `standard_input`, standard input is a
// pipe that carries it and then ends. A program still running after ten
// seconds is killed and its status is -1.
Finished run_without_terminal(const std::vector<std::string>& command, const std::string& directory,
                              const std::string& standard_output = "", const std::string& standard_input = "");

}  // namespace e2e
