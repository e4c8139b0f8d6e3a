#include "data/current_game.h"

#include <filesystem>

namespace data {

std::string game_file_name(const CurrentGame& game) {
  return std::filesystem::path(game.game_path).filename().string();
}

}  // namespace data
