#include "commands/load_game.h"

#include <string>
#include <utility>

#include "data/followed_game.h"
#include "data/game_list.h"
#include "data/game_lock.h"
#include "data/game_selection.h"
#include "data/program_state.h"
#include "platform/fixed_text.h"
#include "screen/boxes.h"
#include "screen/selection_form.h"

namespace commands {
namespace {

constexpr std::string_view kGameLabel = "Game: ";
constexpr std::string_view kGameHelp = "Name of saved game file to use, press Enter to accept or Escape to cancel.";

}  // namespace

platform::Done load_game(Session& session) {
  data::ProgramState& state = session.state;
  data::CurrentGame& game = state.current_game;
  const data::SelectedFileText previous = game.selected_file;
  // The folder as it is now: the game may have saved a moment ago.
  state.games = data::list_saved_games(state.paths.saves_dir, data::read_saves_folder(state.paths.saves_dir));
  if (screen::run_selection_form(session.kit, kGameLabel, kGameHelp, game.selected_file, state.games.game_list,
                                 screen::SelectionShadow::drop) != kit::FormResult::accepted) {
    game.selected_file = previous;
    return {};
  }
  platform::trim_trailing_blanks(game.selected_file);
  auto selection = data::select_saved_game(state.paths.saves_dir, game.selected_file.data());
  if (!selection) {
    game.selected_file = previous;
    return selection.refusal();
  }
  data::make_current(game, std::move(selection).value());
  data::remember_game_on_disk(game);
  // Loaded all the same, to be looked at; the writes say why they cannot.
  if (const platform::Done locked = data::lock_loaded_game(state.game_lock, game.game_path); !locked) {
    screen::message_box(session.kit, locked.refusal().message);
  }
  // The rows are matched against the file the commands open, not against
  // selected_file, which after a party transfer names the destination: the
  // status window must never show another game than the current one.
  if (auto row = data::listed_row(state.games, data::game_file_name(game))) game.display_line = std::move(*row);
  return {};
}

}  // namespace commands
