#include "shell/program.h"

#include <cerrno>
#include <string>

#include "commands/follow_game.h"
#include "commands/session.h"
#include "data/catalogue.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "data/save_recovery.h"
#include "kit/files_changed.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "platform/folder_watch.h"
#include "screen/boxes.h"
#include "screen/screen_settings.h"
#include "screen/status_window.h"
#include "shell/menus.h"
#include "shell/title_screen.h"
#include "term/folder_watch_use.h"

namespace shell {
namespace {

constexpr std::string_view kNoGamesText = "No save game files found in directory ";
constexpr std::string_view kReadingCatalogueText = "Reading GRIMHOLT.LST";

// A message of the start's recovery: one line in a message box, several in
// a box of lines.
void show_recovery(kit::Kit& kit, std::string_view message) {
  if (message.find('\n') == std::string_view::npos) return screen::message_box(kit, message);
  screen::BoxLines lines;
  for (std::size_t start = 0; start <= message.size();) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    lines.push_back(message.substr(start, end - start));
    start = end + 1;
  }
  screen::message_lines_box(kit, lines);
}

// What every end after the screen was taken over goes through.
void shutdown_tail(kit::Kit& kit, data::ProgramState& state, bool free_game_list) {
  // Clearing and cursor calls go through the kit, so closing it comes last.
  kit.clear_screen();
  if (free_game_list) state.games = data::GameList{};
  kit.restore_cursor();
  kit.set_cursor_position(23, 0);
  kit.close();
}

// The catalogue, with its warnings shown; the refusal (after its message)
// when it could not be read at all.
platform::Outcome<data::Catalogue> read_catalogue_with_messages(kit::Kit& kit, const std::string& path) {
  auto reading = data::read_catalogue(path);
  if (!reading) {
    screen::message_box(kit, reading.refusal().message);
    return reading.refusal();
  }
  for (const std::string& warning : reading->warnings) screen::message_box(kit, warning);
  return std::move(reading->catalogue);
}

}  // namespace

int run_program(term::Terminal& terminal, platform::Printer& printer,
                const std::optional<std::string>& current_directory, const EarlyOutput& out, const RunOptions& options,
                const FatalOutput& fatal) {
  if (!current_directory) {
    out(kNoDirectoryText);
    return kExitEarly;
  }
  if (options.monochrome) terminal.show_without_colour();
  kit::Kit kit(terminal);
  data::ProgramState state(data::game_paths_in(*current_directory));
  state.backups = data::Backups(options.make_backups);
  screen::StatusWindow status(kit);

  // One read of the folder for both; the games are put back before their
  // rows are made, so that the list shows them as they are put back.
  platform::FolderEntries saves_folder = data::read_saves_folder(state.paths.saves_dir);
  const std::vector<std::string> recovered =
      data::recover_interrupted_saves(state.paths.saves_dir, saves_folder.hidden_names, *state.file_calls);
  state.games = data::list_saved_games(state.paths.saves_dir, std::move(saves_folder));
  if (state.games.more_files_found) out(data::too_many_games_text);
  if (state.games.game_count == 0) {
    out(std::string(kNoGamesText) + state.paths.saves_dir + "\n");
    return kExitEarly;
  }

  // Before the screen is taken over; without one the program only never
  // hears of another program's writes.
  std::optional<platform::FolderWatch> watch = platform::FolderWatch::open(state.paths.saves_dir);
  const term::FolderWatchUse watching(terminal, watch ? &*watch : nullptr);
  kit.take_over_screen();
  kit.clear_screen();
  std::unique_ptr<kit::Window> title_box = paint_title_screen(kit);

  commands::Session session{kit, state, printer};
  const kit::FilesChangedHandler following(kit, [&] { return commands::follow_and_tell(session, status); });
  ProgramMenus menus(kit);
  build_menus(menus, session, status);
  screen::apply_screen_settings(kit);
  screen::BannerBox banner = screen::open_banner_box(kit, {kReadingCatalogueText}, screen::centred);
  state.current_game = data::CurrentGame{};
  state.current_slot = 0;
  auto catalogue = read_catalogue_with_messages(kit, state.paths.catalogue_path);
  if (!catalogue) {
    shutdown_tail(kit, state, false);
    if (fatal) {
      // Open errors end in a line feed of their own.
      std::string_view reason = catalogue.refusal().message;
      if (reason.ends_with('\n')) reason.remove_suffix(1);
      fatal(catalogue.refusal().error_number == ENOENT ? data::no_catalogue_text(state.paths.game_directory)
                                                       : std::string(reason));
    }
    return kExitNoCatalogue;
  }
  state.catalogue = std::move(catalogue).value();
  screen::close_banner_box(banner);
  for (const std::string& message : recovered) show_recovery(kit, message);
  title_box.reset();

  status.show(state.current_game.display_line);
  menus.main_menu.run(0);

  shutdown_tail(kit, state, true);
  return kExitDone;
}

}  // namespace shell
