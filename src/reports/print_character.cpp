/*
 * Prints the character held in the edit buffers. print_character picks the output, has one sheet
 * written and finishes it; print_character_sheet leaves its output unfinished, so that a caller
 * can put several sheets into one job.
 */
#include "reports/print_character.h"

#include <string>

#include "data/program_state.h"
#include "reports/character_sheet.h"
#include "reports/print_output_choice.h"
#include "screen/boxes.h"

namespace reports {

void print_character_sheet(kit::Kit& kit, const data::ProgramState& state, platform::PrintOutput& output) {
  const std::string banner_line = printing_banner_line(state.edit_buffers);
  screen::BannerBox banner = screen::open_banner_box(kit, {banner_line}, screen::centred);
  output.write(character_sheet_text(state.edit_buffers, state.catalogue));
  screen::close_banner_box(banner);
}

void print_character(kit::Kit& kit, const data::ProgramState& state, platform::Printer& printer) {
  const auto output = choose_print_output(kit, state.paths, printer, "Character sheet");
  // No message is needed here: choose_print_output has already shown one where there was something
  // to say.
  if (!output) return;
  print_character_sheet(kit, state, *output);
  finish_print_output(kit, *output);
}

}  // namespace reports
