#pragma once

#include <memory>
#include <string>

#include "data/catalogue.h"
#include "data/current_game.h"
#include "data/edit_buffers.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/saved_game.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/box_lines.h"

namespace shell {

// Everything one run of the program keeps between commands. Commands take
// it (or the parts they need) by reference.
struct ProgramState {
  ProgramState(term::Terminal& terminal, data::GamePaths game_paths)
      : paths(std::move(game_paths)), save_pattern(paths.saves_dir + std::string(data::save_file_pattern)),
        kit(terminal) {}

  data::GamePaths paths;
  std::string save_pattern;
  kit::Kit kit;
  screen::BoxLines box_lines;
  data::GameList games;
  data::Catalogue catalogue;
  data::CurrentGame current_game;
  // Shows current_game.display_line; none before start-up opens it.
  std::unique_ptr<kit::Window> status_window;
  data::EditBuffers edit_buffers;
  int current_slot = 0;
  data::PartyValues party_values;
};

}  // namespace shell
