#include "commands/steps/named_game.h"

#include <utility>

#include "data/catalogue.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "platform/paths.h"

namespace commands {
namespace {

// A path names its own directory; a plain name one in SAVES/.
std::string directory_named(const PrintSession& session, std::string_view save) {
  return platform::has_directory(save) ? platform::directory_of(save) : session.state.paths.saves_dir;
}

}  // namespace

platform::Outcome<std::string> named_game_path(const PrintSession& session, std::string_view save) {
  return data::saved_game_path(directory_named(session, save), platform::file_name_of(save));
}

platform::Done load_named_game(PrintSession& session, std::string_view save) {
  data::ProgramState& state = session.state;
  auto catalogue = data::read_catalogue(state.paths.catalogue_path);
  if (!catalogue) return catalogue.refusal();
  state.catalogue = std::move(catalogue->catalogue);
  for (const std::string& warning : catalogue->warnings) session.warnings += warning + "\n";

  const std::string directory = directory_named(session, save);
  auto selection = data::select_saved_game(directory, platform::file_name_of(save));
  if (!selection) return selection.refusal();
  data::CurrentGame& game = state.current_game;
  data::make_current(game, std::move(selection).value());
  const std::string file_name = data::game_file_name(game);
  game.display_line = data::listed_row(data::scan_saved_games(directory), file_name).value_or(file_name);
  return {};
}

platform::Outcome<platform::BinaryFile> open_named_game(PrintSession& session, std::string_view save,
                                                        platform::FileMode mode) {
  if (platform::Done loaded = load_named_game(session, save); !loaded) return loaded.refusal();
  const std::string& game_path = session.state.current_game.game_path;
  if (mode == platform::FileMode::read_write) return data::open_saved_game(game_path);
  return platform::BinaryFile::open(game_path, platform::FileMode::read_only);
}

}  // namespace commands
