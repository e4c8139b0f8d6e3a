#pragma once

#include <string>
#include <vector>

namespace e2e {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program in `directory` with standard input from /dev/null and
// standard output and error into files, so that none of them is a terminal.
// With `standard_output` (such as /dev/full), standard output goes there
// instead and `out` stays empty.
Finished run_without_terminal(const std::vector<std::string>& command, const std::string& directory,
                              const std::string& standard_output = "");

}  // namespace e2e
