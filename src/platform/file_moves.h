#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/outcome.h"

namespace platform {

// Gives the file `from` the name `to`, in the same directory, replacing a
// file of that name; refused with the system's text and number.
Done rename_file(const std::string& from, const std::string& to);

// When the regular file at `path` was last changed; nothing when there is
// no such file.
std::optional<std::time_t> modification_time(const std::string& path);

}  // namespace platform
