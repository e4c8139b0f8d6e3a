#pragma once

#include <optional>
#include <utility>

#include "data/backups.h"
#include "data/catalogue.h"
#include "data/current_game.h"
#include "data/edit_buffers.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/saved_game.h"
#include "platform/file_lock.h"
#include "platform/file_system_calls.h"

namespace data {

// What lives for the whole run, handed by reference to every command.
struct ProgramState {
  explicit ProgramState(GamePaths game_paths) : paths(std::move(game_paths)) {}

  GamePaths paths;
  Catalogue catalogue;
  GameList games;
  CurrentGame current_game;
  EditBuffers edit_buffers;
  int current_slot = 0;
  PartyValues party_values;
  // Every writer asks it before writing into a saved game.
  Backups backups;
  // This copy's lock on the current game, when it has it (see game_lock.h).
  std::optional<platform::FileLock> game_lock;
  // The calls by which writes reach the disk; a test passes its own.
  const platform::FileSystemCalls* file_calls = &platform::system_file_calls();
};

}  // namespace data
