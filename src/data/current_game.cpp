/*
 * Answers for the one current game; game_loaded alone decides whether it may be opened, since
 * unload_game leaves game_path as it was.
 */
#include "data/current_game.h"

#include "data/game_write.h"
#include "platform/paths.h"

namespace data {

std::string game_file_name(const CurrentGame& game) { return platform::file_name_of(game.game_path); }

void unload_game(CurrentGame& game) {
  game.game_loaded = false;
  game.display_line = no_game_display_line;
}

platform::Outcome<platform::BinaryFile> open_current_game(const CurrentGame& game) {
  if (!game.game_loaded) return platform::Refusal{std::string(no_game_loaded_text)};
  return open_saved_game(game.game_path);
}

}  // namespace data
