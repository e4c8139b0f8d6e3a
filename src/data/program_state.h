#pragma once

#include <array>
#include <string>
#include <utility>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/saved_game.h"

namespace kit {
class Kit;
}

namespace data {

inline constexpr int selected_file_width = 12;

// The saved game the commands work on.
struct CurrentGame {
  bool game_loaded = false;
  // The text of the "Game: " field: twelve blanks until a game is chosen.
  std::array<char, selected_file_width + 1> selected_file = {' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                            ' ', ' ', ' ', ' ', ' ', '\0'};
  std::string game_path;
  std::string display_line = "None Selected";
  PartyList party;
};

// What lives for the whole run, handed by reference to every command.
struct ProgramState {
  ProgramState(kit::Kit& kit, GamePaths paths) : kit(kit), paths(std::move(paths)) {}

  kit::Kit& kit;
  GamePaths paths;
  Catalogue catalogue;
  GameList games;
  CurrentGame current_game;
  EditBuffers edit_buffers;
  int current_slot = 0;
  PartyValues party_values;
};

}  // namespace data
