/*
 * Builds, runs and takes down a one-field pop-up form within a single call, working on the
 * caller's buffer.
 */
#include "screen/print_to_form.h"

#include <string>

#include "kit/form.h"
#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"

namespace screen {
namespace {

constexpr kit::Rect kPrintToRect{10, 25, 5, 29};
constexpr int kPrintToColour = screen::colour::pop_up;

}  // namespace

PrintFileName blank_print_file_name() {
  PrintFileName name{};
  name.fill(' ');
  // The text ends here, after twelve blanks, although the field has room for a thirteenth
  // character.
  name[print_file_name_width - 1] = '\0';
  name[print_file_name_width] = '\0';
  return name;
}

kit::FormResult print_to_form(kit::Kit& kit, std::span<char> file_name) {
  // Declared before the form, so it is destroyed after it and the pop-up field colour lasts as
  // long as the form does.
  const screen::PopUpColours colours(kit.colours());
  kit::Form form(kit, kPrintToRect, kPrintToColour, kit::Border::double_line);
  form.window().set_title("[ Print To ]");
  form.window().set_title_colour(kPrintToColour);
  form.window().set_shadow();
  form.use_single_field_options();
  form.add_field(1, 1, "File Name: ", std::string(print_file_name_width, 'X'), kit::bind_text(file_name))
      .set_help_line("Enter name of file to print to.");
  return form.show_run_take_down();
}

}  // namespace screen
