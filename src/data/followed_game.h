#pragma once

#include <string>

#include "data/current_game.h"
#include "data/game_on_disk.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

// Keeping the loaded game's copy of its file (CurrentGame::on_disk) true to
// what this program knows, so that another program's change shows.
namespace data {

// The whole file at `game_path` now; refused, with the error number
// (ENOENT when it is gone), when it cannot be opened or read.
platform::Outcome<GameOnDisk> read_game_on_disk(const std::string& game_path);

// Notes the file of the game just loaded, as it is now.
void remember_game_on_disk(CurrentGame& game);

// After `batch` went into `file`, the game at `game_path`: when that is the
// loaded game's file, its copy takes the batch's bytes too. What another
// program changed elsewhere meanwhile stays a difference.
void follow_own_write(CurrentGame& game, const platform::BinaryFile& file, const std::string& game_path,
                      const platform::WriteBatch& batch);

}  // namespace data
