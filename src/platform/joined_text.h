#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The parts end to end, in one string made at its full size. Messages are
// made this way rather than by chains of +, each link of which makes and
// grows a string of its own (and, once GCC 12 optimises across the whole
// program, warns of reading past a buffer that it does not read past).
std::string joined_text(std::initializer_list<std::string_view> parts);

}  // namespace platform
