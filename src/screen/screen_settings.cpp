#include "screen/screen_settings.h"

#include "kit/kit.h"

namespace screen {
namespace {

constexpr unsigned kStandardFormOptions = 0x7E;

}  // namespace

void apply_screen_settings(kit::Kit& kit) {
  kit::FormDefaults& defaults = kit.form_defaults();
  defaults.options = kStandardFormOptions;
  defaults.keep_trailing_blanks = true;

  kit::ColourTable& colours = kit.colours();
  colours.set(10, 0x07, 8, 7);
  colours.set(41, 0x07, 8, 0);
  colours.set(1, 0x07, 8, 7);
  colours.set(8, 0x07, 0, 7);
  colours.set(9, 0x07, 7, 0);
  colours.set(6, 0x70, 15, 4);

  defaults.yes_letter = 'Y';
  defaults.no_letter = 'N';
}

}  // namespace screen
