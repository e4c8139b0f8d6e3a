#pragma once

namespace kit {
class Kit;
}

namespace data {
struct ProgramState;
}

namespace platform {
class Printer;
class PrintOutput;
}  // namespace platform

namespace reports {

// Writes the sheet of the character in the edit buffers to `output`, with
// the " Printing NICKNAME " banner up meanwhile.
void print_character_sheet(kit::Kit& kit, const data::ProgramState& state, platform::PrintOutput& output);

// "Print" of the character editor's bar: the sheet of the character it
// shows, to a file or the printer.
void print_character(kit::Kit& kit, const data::ProgramState& state, platform::Printer& printer);

}  // namespace reports
