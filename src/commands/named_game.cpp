/*
 * Prepares a saved game for commands that run without a screen. The catalogue is read into the
 * session's state first, then the save is selected, made current and given its display line. A
 * refused selection leaves the new catalogue and its warnings in place.
 */
#include "commands/named_game.h"

#include <string>
#include <utility>

#include "data/catalogue.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/program_state.h"
#include "platform/paths.h"

namespace commands {

platform::Done load_named_game(PrintSession& session, std::string_view save) {
  data::ProgramState& state = session.state;
  auto catalogue = data::read_catalogue(state.paths.catalogue_path);
  if (!catalogue) return catalogue.refusal();
  state.catalogue = std::move(catalogue->catalogue);
  // Warnings do not stop the load; they are appended, so text already in the string stays.
  for (const std::string& warning : catalogue->warnings) session.warnings += warning + "\n";

  // A path names its own directory; a plain name one in SAVES/.
  const std::string directory = platform::has_directory(save) ? platform::directory_of(save) : state.paths.saves_dir;
  auto selection = data::select_saved_game(directory, platform::file_name_of(save));
  if (!selection) return selection.refusal();
  data::CurrentGame& game = state.current_game;
  data::make_current(game, std::move(selection).value());
  const std::string file_name = data::game_file_name(game);
  // When the scan has no row for this file, its bare name becomes the display line.
  game.display_line = data::listed_row(data::scan_saved_games(directory), file_name).value_or(file_name);
  return {};
}

}  // namespace commands
