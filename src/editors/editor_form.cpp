/*
 * Sets up the bare window that the saving editors share, so that frame, title and save hint match;
 * the caller adds the fields.
 */
#include "editors/editor_form.h"

#include "kit/form.h"
#include "screen/colour_roles.h"
#include "screen/save_hint.h"

namespace editors {

std::unique_ptr<kit::Form> make_editor_form(kit::Kit& kit, kit::Rect rect, std::string_view title) {
  auto form = std::make_unique<kit::Form>(kit, rect, screen::colour::form, kit::Border::single);
  form->window().set_title(title);
  form->window().set_title_colour(screen::colour::form);
  form->window().set_shadow();
  screen::use_save_hint(*form);
  return form;
}

}  // namespace editors
