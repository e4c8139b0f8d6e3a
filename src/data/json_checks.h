#pragma once

#include <cstddef>
#include <string_view>

#include "data/save_json.h"
#include "platform/outcome.h"

namespace data {

// The most a JSON text of a saved game can take: an export of the largest
// saved game (255 characters) is some 8 MB.
inline constexpr std::size_t json_size_limit = std::size_t{16} << 20;

// `text` (read from `source`) parsed into `values`, in one reading that
// also checks what it must be, beyond being JSON, to be that of a saved
// game, each value before it is held: no NUL byte (nothing may follow the
// document), no object that gives a key twice ("PATH: given twice"),
// nesting no deeper than a saved game's, and no whole number beyond 64
// bits ("PATH: N is more than any number of a saved game", or less, N as
// it was given). A text that is no JSON at all throws the parser's error,
// which says where.
platform::Done parse_checked_json(std::string_view text, std::string_view source, Json& values);

}  // namespace data
