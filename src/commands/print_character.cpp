/*
 * Prints one character's sheet while a banner tells the user so. print_character chooses the
 * output, has print_character_sheet write to it and then finishes the job; print_character_sheet
 * leaves the output unfinished, so a caller can put several sheets into one job.
 */
#include "commands/print_character.h"

#include <string>

#include "commands/print_output_choice.h"
#include "data/program_state.h"
#include "kit/kit.h"
#include "reports/character_sheet.h"
#include "screen/boxes.h"

namespace commands {

void print_character_sheet(kit::Kit& kit, const data::EditBuffers& buffers, const data::Catalogue& catalogue,
                           platform::PrintOutput& output) {
  const std::string banner_line = reports::printing_banner_line(buffers);
  // Opening the banner does not show it yet; the present below does, before the write that may
  // block.
  screen::BannerBox banner = screen::open_banner_box(kit, {banner_line}, screen::centred);
  // A printer, a slow disk or a FIFO can keep the sheet a while.
  kit.present();
  output.write(reports::character_sheet_text(buffers, catalogue));
  screen::close_banner_box(banner);
}

platform::Done print_character(Session& session) {
  const data::ProgramState& state = session.state;
  auto output = choose_print_output(session.kit, state.paths, session.printer, "Character sheet");
  if (!output) return output.refusal();
  // The user stepped back: done, with nothing printed.
  if (!output.value()) return {};
  print_character_sheet(session.kit, state.edit_buffers, state.catalogue, *output.value());
  return output.value()->finish();
}

}  // namespace commands
