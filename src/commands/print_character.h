#pragma once

#include "commands/session.h"
#include "platform/outcome.h"

namespace kit {
class Kit;
}

namespace data {
struct Catalogue;
struct EditBuffers;
}  // namespace data

namespace platform {
class PrintOutput;
}

namespace commands {

// Writes the sheet of the character in `buffers` to `output`, with the
// " Printing NICKNAME " banner up meanwhile.
void print_character_sheet(kit::Kit& kit, const data::EditBuffers& buffers, const data::Catalogue& catalogue,
                           platform::PrintOutput& output);

// "Print" of the character editor's bar: the sheet of the character in the
// edit buffers, to a file or the printer.
platform::Done print_character(Session& session);

}  // namespace commands
