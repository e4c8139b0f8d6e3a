#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/saved_game.h"

namespace data {

// A saved game chosen as the current game.
struct SelectedGame {
  // The name as typed, trailing blanks removed.
  std::string selected_file;
  // saves_dir followed by the file's name as it is spelt on disk.
  std::string game_path;
  PartyList party;
};

struct GameSelection {
  std::optional<SelectedGame> game;
  // Set instead of `game`: the message to show; the previous game stays.
  std::optional<std::string> error;
};

// Checks that `typed_name` names a file inside `saves_dir`, opens it for
// reading and reads its party list (see read_party_list for the refusals).
GameSelection select_saved_game(const std::string& saves_dir, std::string_view typed_name);

// The path of `file_name` in `saves_dir` under its spelling on disk, or
// saves_dir + file_name when no such file exists; nothing when `file_name`
// is not a plain file name (empty, ".", "..", or holding a path separator).
std::optional<std::string> saved_game_path(const std::string& saves_dir, std::string_view file_name);

}  // namespace data
