#pragma once

#include <string>
#include <string_view>

#include "platform/text_file_output.h"

namespace data {

// Where the program finds the game's files, worked out once at start-up.
struct GamePaths {
  // Ends in '/'; the SAVES subdirectory under the spelling it has on disk.
  std::string saves_dir;
  std::string catalogue_path;
  // Ends in '/'; where print files are made.
  std::string game_directory{};
};

// The paths under `current_directory`. SAVES and GRIMHOLT.LST are found
// without regard to case; when missing, their upper-case spelling is used so
// that the messages about them name the expected place.
GamePaths game_paths_in(const std::string& current_directory);

// The file a print file name typed by the user (code page 437, as the
// field holds it) names, spelled in UTF-8 as the file system's names are:
// in the game's directory unless the name is absolute. An empty name stays
// empty, which create_text_file refuses.
std::string print_file_path(const GamePaths& paths, std::string_view name);

// The game's own files, which nothing may print over: the catalogue, and
// the saves directory, in which no print file is made, its saved games,
// their backups and journals named so, and nothing elsewhere printed over
// any file of it. Three looks at the file system, however many games.
platform::KeptFiles game_files(const GamePaths& paths);

// Whether `name` in the saves directory has the form of a saved game, of a
// backup of one, or of a journal of one.
bool is_game_file_name(std::string_view name);

}  // namespace data
