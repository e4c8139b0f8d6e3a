#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a message box shows when a file cannot be opened: the name, ": ", the
// system's text for the error and a line feed; without a name only the error
// text and the line feed.
std::string open_error_text(std::string_view name, int error_number);

// The same for the error in errno.
std::string open_error_text(std::string_view name);

}  // namespace platform
