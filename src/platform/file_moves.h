#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/outcome.h"

namespace platform {

// When the regular file at `path` was last changed; nothing when there is
// no such file.
std::optional<std::time_t> modification_time(const std::string& path);

}  // namespace platform
