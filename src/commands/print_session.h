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
  // A game directory was named on the command line. Without one, a save
  // named by a path inside a SAVES folder is read with the game above that
  // folder, its catalogue and its saves.
  bool game_directory_named;
};

}  // namespace commands
