#pragma once

#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace platform {

// The whole of the file at `path`, or of standard input for "-". Refused,
// with the error number, as `name`, ": ", the system's text for the error
// and a line feed.
Outcome<std::string> read_whole_input(const std::string& path, std::string_view name);

}  // namespace platform
