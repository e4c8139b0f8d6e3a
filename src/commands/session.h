#pragma once

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

namespace platform {
class Printer;
}

namespace commands {

// What a command may touch: the screen kit, the program's state and the
// printer. Nothing else reaches a command, so a test builds one in a line.
struct Session {
  kit::Kit& kit;
  data::ProgramState& state;
  platform::Printer& printer;
};

}  // namespace commands
