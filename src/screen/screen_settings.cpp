#include "screen/screen_settings.h"

#include "kit/form_options.h"
#include "kit/kit.h"
#include "screen/colour_settings.h"

namespace screen {
namespace {

// The kit gives F10 the choice list and makes End accept the form.
void bind_program_keys(kit::KeySet& keys) {
  keys.bind(term::keys::f10, kit::FieldCommand::accept);
  keys.bind(term::keys::end, kit::FieldCommand::end);
  keys.bind(term::keys::f2, kit::FieldCommand::choice_list);
}

}  // namespace

void apply_screen_settings(kit::Kit& kit) {
  kit::FormDefaults& defaults = kit.form_defaults();
  bind_program_keys(defaults.field_keys);
  bind_program_keys(defaults.grid_keys);
  defaults.options = kit::standard_form_options;
  defaults.keep_trailing_blanks = true;

  set_colours(kit.colours(), ColourMoment::start_up);

  defaults.yes_letter = 'Y';
  defaults.no_letter = 'N';
}

}  // namespace screen
