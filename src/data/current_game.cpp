/*
 * Gives access to the game now loaded, falling back to reading where writing is not permitted.
 */
#include "data/current_game.h"

#include <cerrno>

#include "data/game_write.h"
#include "platform/paths.h"

namespace data {

std::string game_file_name(const CurrentGame& game) { return platform::file_name_of(game.game_path); }

void unload_game(CurrentGame& game) {
  // game_path is left alone; the flag alone makes open_current_game refuse.
  game.game_loaded = false;
  game.display_line = no_game_display_line;
}

platform::Outcome<platform::BinaryFile> open_current_game(const CurrentGame& game) {
  if (!game.game_loaded) return platform::Refusal{std::string(no_game_loaded_text)};
  platform::Outcome<platform::BinaryFile> opened = open_saved_game(game.game_path);
  if (opened) return opened;
  const int error_number = opened.refusal().error_number;
  // Only errors that deny access or writing lead to the read-only attempt; others, such as a
  // missing file, are returned as they are.
  if (error_number != EACCES && error_number != EPERM && error_number != EROFS) return opened;
  return platform::BinaryFile::open(game.game_path, platform::FileMode::read_only);
}

}  // namespace data
