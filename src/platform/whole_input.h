#pragma once

#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace platform {

// The whole of the file at `path`, or of standard input for "-", when it
// holds at most `limit` bytes; no more than a byte past that is read.
// Refused, with the error number, as `name`, ": ", the system's text for
// the error and a line feed; past the limit as `name`, ": ", `too_large`.
Outcome<std::string> read_whole_input(const std::string& path, std::string_view name, std::size_t limit,
                                      std::string_view too_large);

}  // namespace platform
