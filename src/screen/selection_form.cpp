/*
 * Builds a one-field form with a choice list over the caller's buffer, runs it and gives back how
 * it ended.
 */
#include "screen/selection_form.h"

#include <string>

#include "kit/form.h"
#include "screen/colour_roles.h"

namespace screen {
namespace {

constexpr int kSelectionColour = colour::form;
constexpr kit::Rect kSelectionRect{9, 7, 5, 64};

}  // namespace

kit::FormResult run_selection_form(kit::Kit& kit, std::string_view label, std::string_view help_line,
                                   std::span<char> bound, const platform::TextList& choices, SelectionShadow shadow) {
  kit::Form form(kit, kSelectionRect, kSelectionColour, kit::Border::double_line);
  if (shadow == SelectionShadow::drop) form.window().set_shadow();
  form.use_single_field_options();
  // bound needs at least the byte for its NUL, since size() - 1 would wrap round on an empty span;
  // 13 bytes give a mask of 12.
  form.add_field(1, 1, label, std::string(bound.size() - 1, '!'), kit::bind_text(bound))
      .set_help_line(help_line)
      .set_choice_list(choices, kit::ChoiceListOpening::when_field_entered);
  return form.show_run_take_down();
}

}  // namespace screen
