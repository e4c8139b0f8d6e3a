#pragma once

#include <memory>
#include <string_view>

#include "platform/print_output.h"

namespace kit {
class Kit;
}

namespace data {
struct GamePaths;
}

namespace reports {

// Where the text of one print command goes, as the user chooses it: the
// File-or-Printer question, then the file's name or a look at the printer.
// Nothing, after a message when there is something to say, when the user
// stepped back with Escape or the file or the printer cannot be had.
std::unique_ptr<platform::PrintOutput> choose_print_output(kit::Kit& kit, const data::GamePaths& paths,
                                                           platform::Printer& printer, std::string_view job_title);

// Ends the output; a file that could not be written whole or a job the
// printer refused gets a message that names it and says why.
void finish_print_output(kit::Kit& kit, platform::PrintOutput& output);

}  // namespace reports
