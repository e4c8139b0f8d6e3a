#pragma once

namespace shell {

// Whether the environment's NO_COLOR (nullptr when unset) asks for no
// colour: set to anything but the empty text.
bool no_colour_asked(const char* no_color);

}  // namespace shell
