#include "shell/program.h"

#include "data/catalogue.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "screen/boxes.h"
#include "screen/screen_settings.h"
#include "shell/menus.h"
#include "shell/program_state.h"
#include "shell/status_window.h"
#include "shell/title_screen.h"

namespace shell {
namespace {

constexpr std::string_view kNoDirectoryText = "Could not allocate CWD buffer - exiting\n";
constexpr std::string_view kNoGamesText = "No save game files found in directory ";
constexpr std::string_view kReadingCatalogueText = "Reading GRIMHOLT.LST";

// What every end after the screen was taken over goes through.
void shutdown_tail(ProgramState& state, bool free_game_list) {
  state.kit.clear_screen();
  if (free_game_list) state.games = data::GameList{};
  state.kit.restore_cursor();
  state.kit.set_cursor_position(23, 0);
  state.kit.close();
}

// The catalogue, with its warnings shown; false (after its message) when it
// could not be read at all.
bool read_catalogue_with_messages(ProgramState& state) {
  data::CatalogueReading reading = data::read_catalogue(state.paths.catalogue_path);
  for (const std::string& warning : reading.warnings) {
    state.box_lines.set(0, warning);
    screen::message_box(state.kit, state.box_lines.line(0));
  }
  if (!reading.catalogue) {
    screen::message_box(state.kit, reading.error.value_or(std::string(data::catalogue_file_name)));
    return false;
  }
  state.catalogue = std::move(*reading.catalogue);
  return true;
}

}  // namespace

int run_program(term::Terminal& terminal, const std::optional<std::string>& current_directory,
                const EarlyOutput& out) {
  if (!current_directory) {
    out(kNoDirectoryText);
    return kExitEarly;
  }
  ProgramState state(terminal, data::game_paths_in(*current_directory));

  state.games = data::scan_saved_games(state.paths.saves_dir);
  if (state.games.more_files_found) out(data::too_many_games_text);
  if (state.games.game_count == 0) {
    out(std::string(kNoGamesText) + state.paths.saves_dir + "\n");
    return kExitEarly;
  }

  state.kit.take_over_screen();
  state.kit.clear_screen();
  std::unique_ptr<kit::Window> title_box = paint_title_screen(state.kit);

  ProgramMenus menus(state.kit);
  build_menus(menus, state);
  screen::apply_screen_settings(state.kit);
  state.box_lines.set(0, kReadingCatalogueText);
  screen::BannerBox banner = screen::open_banner_box(state.kit, state.box_lines, 0, 0, 1);
  state.current_game = data::CurrentGame{};
  state.current_slot = 0;
  if (!read_catalogue_with_messages(state)) {
    shutdown_tail(state, false);
    return kExitNoCatalogue;
  }
  screen::close_banner_box(banner);
  title_box.reset();

  show_status(state);
  menus.main_menu.run(0);

  shutdown_tail(state, true);
  return kExitNormal;
}

}  // namespace shell
