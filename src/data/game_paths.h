#pragma once

#include <string>

namespace data {

// Where the program finds the game's files, worked out once at start-up.
struct GamePaths {
  // Ends in '/'; the SAVES subdirectory under the spelling it has on disk.
  std::string saves_dir;
  std::string catalogue_path;
};

// The paths under `current_directory`. SAVES and GRIMHOLT.LST are found
// without regard to case; when missing, their upper-case spelling is used so
// that the messages about them name the expected place.
GamePaths game_paths_in(const std::string& current_directory);

}  // namespace data
