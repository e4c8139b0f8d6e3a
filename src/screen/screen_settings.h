#pragma once

namespace kit {
class Kit;
}

namespace screen {

// The program's start-up settings: form keys, default form and text field
// options, the colour table entries and the yes/no letters, in that order.
// Runs once, before any yes/no field is created.
void apply_screen_settings(kit::Kit& kit);

}  // namespace screen
