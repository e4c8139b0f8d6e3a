#pragma once

#include <string>
#include <string_view>

namespace shell {

// The full-screen editor reads keys from standard input and draws on
// standard output; without a terminal on both it could neither be seen nor
// be ended, and would wait on keys that never come. Empty when both are
// terminals; otherwise the line for standard error that names the stream.
std::string non_terminal_refusal(std::string_view program_name);

}  // namespace shell
