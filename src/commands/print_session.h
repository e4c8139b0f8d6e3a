#pragma once

#include <string>

namespace data {
struct ProgramState;
}

namespace platform {
class PrintOutput;
}

namespace commands {

// What a print command of the command line works with instead of a
// Session: no screen and no printer, the state it loads the game into, the
// output its text goes to and the catalogue's warnings, one a line.
struct PrintSession {
  data::ProgramState& state;
  platform::PrintOutput& output;
  std::string& warnings;
};

}  // namespace commands
