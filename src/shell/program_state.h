#pragma once

#include <memory>
#include <string>

#include "data/program_state.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/box_lines.h"

namespace shell {

// Owns the kit, so that it exists before the state that refers to it.
struct OwnedKit {
  explicit OwnedKit(term::Terminal& terminal) : owned_kit(terminal) {}
  kit::Kit owned_kit;
};

// Everything one run of the program keeps between commands: the state every
// command takes, and what only the shell needs besides.
struct ProgramState : OwnedKit, data::ProgramState {
  ProgramState(term::Terminal& terminal, data::GamePaths game_paths)
      : OwnedKit(terminal), data::ProgramState(owned_kit, std::move(game_paths)) {}

  screen::BoxLines box_lines;
  // Shows current_game.display_line; none before start-up opens it.
  std::unique_ptr<kit::Window> status_window;
};

}  // namespace shell
