#pragma once

#include <string>
#include <string_view>

#include "data/backups.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

// The one path by which the program writes bytes into a saved game. Every
// write goes through these steps, in this order:
//
//   1. open_saved_game: "r+b", as every command that changes a game opens
//      it (the command keeps the file open while it reads and asks);
//   2. verify_before_write: the checks a game must pass just before it is
//      changed;
//   3. the backup: Backups::before_write, the first time in the run for the
//      file;
//   4. the batch: every place of the write together or none of them
//      (platform::WriteBatch).
//
// A refusal at any step comes back worded for a message box; nothing is
// written after a refused step. Commands build the batch (character_batch,
// party_copy_batch, add_party_values) and hand it here; nothing else calls
// WriteBatch::write_into or BinaryFile::write_at on a saved game.
namespace data {

// The saved game at `game_path` opened for reading and writing; refused
// with its open_error_text.
platform::Outcome<platform::BinaryFile> open_saved_game(const std::string& game_path);

// The checks a saved game must pass just before it is written. Today it
// checks nothing beyond what the commands checked when they read it.
platform::Done verify_before_write(platform::BinaryFile& game_file, const std::string& game_path);

// Writes `planned` into `game_file`, the open saved game at `game_path`,
// after the checks and the backup. `doing` names the command's write for
// the message ("save the character"). Refused with the backup's refusal,
// "Could not DOING to FILE: why" when the batch could not be planned or
// nothing of it went in, or "FILE is changed in part: why" when the bytes
// already written could not be put back.
platform::Done write_saved_game(Backups& backups, platform::BinaryFile& game_file, const std::string& game_path,
                                std::string_view doing, const platform::Outcome<platform::WriteBatch>& planned);

// The wording of a batch that did not go in, for write_saved_game: `why`
// follows "Could not DOING to FILE: ", or "FILE is changed in part: " when
// it left the file written in part.
platform::Refusal write_refusal(const std::string& game_path, std::string_view doing, const platform::Refusal& why);

}  // namespace data
