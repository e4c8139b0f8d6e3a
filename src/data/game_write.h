#pragma once

#include <string>
#include <string_view>

#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

// The one path by which the program writes bytes into a saved game. Every
// write goes through these steps, in this order:
//
//   1. open_saved_game: "r+b", as every command that changes a game opens
//      it (the command keeps the file open while it reads and asks);
//   2. the lock: this copy's lock on the game (taken at Load, or now for a
//      game not loaded), so that no other copy of the editor writes it;
//   3. verify_before_write: the name still leads to the open file, and the
//      batch's places and the bytes the edit relied on hold what was read;
//   4. the backup: Backups::before_write, the first time in the run for the
//      file;
//   5. the batch (platform::WriteBatch::write_into): checked once more, the
//      old bytes journalled beside the game, every place written, the file
//      flushed, the journal removed; all of it or none.
//
// A refusal at any step comes back worded for a message box; nothing is
// written after a refused step. Commands build the batch (character_batch,
// party_copy_batch, add_party_values) and hand it here; nothing else calls
// WriteBatch::write_into or BinaryFile::write_at on a saved game.
namespace data {

// The saved game at `game_path` opened for reading and writing; refused
// with its open_error_text.
platform::Outcome<platform::BinaryFile> open_saved_game(const std::string& game_path);

// The checks a saved game must pass just before `planned` is written into
// it (see WriteBatch::check), worded by write_refusal.
platform::Done verify_before_write(platform::BinaryFile& game_file, const std::string& game_path,
                                   std::string_view doing, const platform::WriteBatch& planned);

// Writes `planned` into `game_file`, the open saved game at `game_path`,
// after the lock, the checks and the backup, with the run's backups, lock
// and file calls from `state`. `doing` names the command's write for the
// message ("save the character"). Refused with read_only_text for a file
// opened for reading only, cannot_save_elsewhere_text,
// a check's or the backup's refusal, "FILE not changed: JOURNAL is still
// there." while an earlier save's journal is, "Could not DOING to FILE:
// why" when the batch could not be planned or did not go in (the file is
// as it was), or "FILE is changed in part: why" when the bytes already
// written could not be put back (the next start puts them back).
platform::Done write_saved_game(ProgramState& state, platform::BinaryFile& game_file, const std::string& game_path,
                                std::string_view doing, const platform::Outcome<platform::WriteBatch>& planned);

// The wording of a batch that did not go in, for write_saved_game: for a
// file not as it was read, "FILE was changed by another program since it
// was read - load again." or "FILE is gone - it was deleted or renamed
// since it was read."; for an earlier save's journal in the way, "FILE not
// changed: JOURNAL is still there."; otherwise `why` after "Could not DOING
// to FILE: ", or after "FILE is changed in part: " when it left the file
// written in part.
platform::Refusal write_refusal(const std::string& game_path, std::string_view doing, const platform::Refusal& why);

}  // namespace data
