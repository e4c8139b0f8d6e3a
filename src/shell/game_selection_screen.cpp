/*
 * Lets the user pick a saved game and makes it the current one. The form edits the selected name
 * in place, the name is resolved to a path and a party, and only a successful read replaces the
 * current game and takes its lock. The load command then refreshes the status window from
 * whichever game is current.
 */
#include "shell/game_selection_screen.h"

#include <cstring>
#include <string>

#include "data/game_lock.h"
#include "data/game_selection.h"
#include "data/program_state.h"
#include "platform/fixed_text.h"
#include "screen/boxes.h"
#include "screen/selection_form.h"
#include "screen/status_window.h"

namespace shell {
namespace {

constexpr std::string_view kGameLabel = "Game: ";
constexpr std::string_view kGameHelp = "Name of saved game file to use, press Enter to accept or Escape to cancel.";

}  // namespace

void select_game(kit::Kit& kit, data::ProgramState& state) {
  data::CurrentGame& game = state.current_game;
  // Copied because the form writes straight into selected_file; cancelling and a refused file both
  // put this copy back.
  const data::SelectedFileText previous = game.selected_file;
  if (screen::run_selection_form(kit, kGameLabel, kGameHelp, game.selected_file, state.games.game_list,
                                 screen::SelectionShadow::drop) != kit::FormResult::accepted) {
    game.selected_file = previous;
    return;
  }
  platform::trim_trailing_blanks(game.selected_file);
  auto selection = data::select_saved_game(state.paths.saves_dir, game.selected_file.data());
  if (!selection) {
    screen::message_box(kit, selection.refusal().message);
    game.selected_file = previous;
    return;
  }
  // No refusal can follow, so path and party change together and never describe two different
  // games.
  game.game_path = std::move(selection->game_path);
  game.party = std::move(selection->party);
  game.game_loaded = true;
  if (const std::optional<std::string> notice = data::lock_loaded_game(state.game_lock, game.game_path)) {
    screen::message_box(kit, *notice);
  }
}

void load_command(kit::Kit& kit, data::ProgramState& state, screen::StatusWindow& status) {
  select_game(kit, state);
  data::CurrentGame& game = state.current_game;
  // select_game reports no result: after a cancel with an earlier game loaded, the code below
  // simply shows that game again.
  if (!game.game_loaded) return;
  // The rows are matched against the file the commands open, not against
  // selected_file, which after a party transfer names the destination: the
  // status window must never show another game than the current one.
  if (auto row = data::listed_row(state.games, data::game_file_name(game))) game.display_line = std::move(*row);
  status.show(game.display_line);
}

}  // namespace shell
