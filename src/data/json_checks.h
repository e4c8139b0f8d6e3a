#pragma once

#include <cstddef>
#include <string_view>

#include "platform/outcome.h"

namespace data {

// The most a JSON text of a saved game can take: an export of the largest
// saved game (255 characters) is some 8 MB.
inline constexpr std::size_t json_size_limit = std::size_t{16} << 20;

// What the JSON text `text` (read from `source`) must be, beyond being
// JSON, to be that of a saved game, checked before it is held as values:
// no NUL byte (nothing may follow the document), no object that gives a key
// twice ("PATH: given twice"), nesting no deeper than a saved game's, and
// no whole number beyond 64 bits ("PATH: N is more than any number of a
// saved game", or less, N as it was given). A text that is no JSON at all passes,
// for the parser to say where.
platform::Done check_json_text(std::string_view text, std::string_view source);

}  // namespace data
