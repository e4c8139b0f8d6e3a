#pragma once

#include <string>
#include <string_view>

#include "data/current_game.h"
#include "data/saved_game.h"
#include "platform/outcome.h"

namespace data {

// A saved game chosen as the current game.
struct SelectedGame {
  // The name as typed, trailing blanks removed.
  std::string selected_file;
  // saves_dir followed by the file's name as it is spelt on disk.
  std::string game_path;
  PartyList party;
};

// The path saved_game_path gives for a name typed into a field, trailing
// blanks dropped; refused too when nothing is left.
platform::Outcome<std::string> typed_game_path(const std::string& saves_dir, std::string_view typed_name);

// Checks that `typed_name` names one file inside `saves_dir`, opens it for
// reading and reads its party list (see read_party_list for the refusals).
// On a refusal the previous game stays.
platform::Outcome<SelectedGame> select_saved_game(const std::string& saves_dir, std::string_view typed_name);

// Makes `selection` the current game: loaded, its file and its party. The
// name typed and the display line are the caller's to set.
void make_current(CurrentGame& game, SelectedGame selection);

// The path of `file_name` in `saves_dir` under its spelling on disk, or
// saves_dir + file_name when no such file exists. Refused when `file_name`
// is not a plain file name (empty, ".", "..", or holding a path separator),
// and when it is not spelt as on disk and several files differ from it only
// in case: the message names them.
platform::Outcome<std::string> saved_game_path(const std::string& saves_dir, std::string_view file_name);

}  // namespace data
