#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace platform {

// A message box shows this many characters of a text.
inline constexpr std::size_t open_error_width = 76;

// What a message box shows when a file cannot be opened: the name, ": ", the
// system's text for the error and a line feed; without a name only the error
// text and the line feed. A path too long for the box loses its leading
// directories (see shortened_path), so that the file and the reason show.
std::string open_error_text(std::string_view name, int error_number);

// The same for the error in errno.
std::string open_error_text(std::string_view name);

// `path` itself when it has at most `room` characters; else ".../" and as
// many of its last components as fit, but never fewer than the file and the
// directory that holds it.
std::string shortened_path(std::string_view path, std::size_t room);

}  // namespace platform
