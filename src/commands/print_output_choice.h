#pragma once

#include <memory>
#include <string_view>

#include "platform/outcome.h"
#include "platform/print_output.h"

namespace kit {
class Kit;
}

namespace data {
struct GamePaths;
}

namespace commands {

// Where the text of one print command goes, as the user chooses it: the
// File-or-Printer question, then the file's name or a look at the printer.
// No output (a null pointer) when the user stepped back with Escape;
// refused when the file or the printer cannot be had.
platform::Outcome<std::unique_ptr<platform::PrintOutput>> choose_print_output(kit::Kit& kit,
                                                                              const data::GamePaths& paths,
                                                                              platform::Printer& printer,
                                                                              std::string_view job_title);

}  // namespace commands
