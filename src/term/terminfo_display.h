#pragma once

#include "term/attribute_mapping.h"

namespace term {

// Reads the terminfo entry of $TERM without touching the terminal, so that
// the colour table can be built before the screen is taken over. An unknown
// or missing entry counts as monochrome.
DisplayCaps read_display_caps();

}  // namespace term
