#pragma once

#include <cstdint>

#include "term/key.h"

namespace test_support {

// The character key of a letter or digit, as a test script types it.
inline term::Key letter(char c) { return term::Key::character(static_cast<std::uint8_t>(c)); }

}  // namespace test_support
