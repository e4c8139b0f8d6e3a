#pragma once

#include <string_view>

#include "platform/outcome.h"

namespace shell {

// The full-screen editor reads keys from standard input and draws on
// standard output; without a terminal on both it could neither be seen nor
// be ended, and would wait on keys that never come. Refused with the line
// for standard error that names the stream.
platform::Done check_terminals(std::string_view program_name);

}  // namespace shell
