/*
 * Any non-empty text counts, so NO_COLOR=0 asks for no colour too.
 */
#include "shell/colour_choice.h"

namespace shell {

bool no_colour_asked(const char* no_color) { return no_color != nullptr && *no_color != '\0'; }

}  // namespace shell
