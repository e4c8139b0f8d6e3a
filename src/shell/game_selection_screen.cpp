#include "shell/game_selection_screen.h"

#include <cstring>
#include <string>

#include "data/game_selection.h"
#include "kit/form.h"
#include "platform/fixed_text.h"
#include "screen/boxes.h"
#include "shell/program_state.h"
#include "shell/status_window.h"

namespace shell {
namespace {

constexpr int kSelectionColour = 1;
constexpr kit::Rect kSelectionRect{9, 7, 5, 64};
constexpr std::string_view kGameHelp = "Name of saved game file to use, press Enter to accept or Escape to cancel.";

// Enter accepts and Escape abandons at once, without questions.
void make_single_field(kit::Form& form) {
  form.set_option(kit::form_option::accept_after_last_field);
  form.clear_option(kit::form_option::confirm_exit);
  form.clear_option(kit::form_option::confirm_quit);
}

// The selection form's result, with selected_file holding what was typed.
int run_selection_form(ProgramState& state) {
  kit::Form form(state.kit, kSelectionRect, kSelectionColour, kit::Border::double_line);
  form.window().set_shadow();
  make_single_field(form);
  form.add_field(1, 1, "Game: ", std::string(data::selected_file_width, '!'),
                 kit::bind_text(state.current_game.selected_file))
      .set_help_line(kGameHelp)
      .set_choice_list(state.games.game_list, kit::ChoiceListOpening::when_field_entered);
  return form.show_run_take_down();
}

}  // namespace

void select_game(ProgramState& state) {
  data::CurrentGame& game = state.current_game;
  const data::SelectedFileText previous = game.selected_file;
  if (run_selection_form(state) != kit::form_accepted) {
    game.selected_file = previous;
    return;
  }
  platform::trim_trailing_blanks(game.selected_file);
  auto selection = data::select_saved_game(state.paths.saves_dir, game.selected_file.data());
  if (!selection) {
    screen::message_box(state.kit, selection.refusal().message);
    game.selected_file = previous;
    return;
  }
  game.game_path = std::move(selection->game_path);
  game.party = std::move(selection->party);
  game.game_loaded = true;
}

int load_command(ProgramState& state, kit::Menu&) {
  select_game(state);
  data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) return 0;
  const std::string_view selected(game.selected_file.data());
  for (int i = 0; i < state.games.game_count; ++i) {
    std::string row = state.games.game_list.row(i);
    std::string start = row.substr(0, selected.size());
    platform::trim_trailing_blanks(start);
    if (start == selected) {
      platform::trim_trailing_blanks(row);
      game.display_line = row;
    }
  }
  show_status(state);
  return 0;
}

}  // namespace shell
