#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system_calls.h"
#include "platform/journal_recovery.h"

namespace data {

// What a journal in a saves folder may be applied to: a file the game scan
// lists, and in it only the header and the records its count gives.
platform::JournalScope saved_game_scope();

// At start: every saved game in `saves_dir` whose last save was cut short
// (the journal beside it says so) is put back whole as it was before that
// save. Gives one message for each game put back, and for each journal
// that is damaged, cannot be read, is not this editor's, is not its game's,
// or could not be applied, naming the file; several journals not applied
// give one text of lines ('\n' between them) that names them by their
// reason, so that one box shows them all; a journal is only ever removed
// once applied, so a game is reported put back once. `journal_names` are
// those a read of `saves_dir` found.
std::vector<std::string> recover_interrupted_saves(const std::string& saves_dir,
                                                   const std::vector<std::string>& journal_names,
                                                   const platform::FileSystemCalls& calls);

// What became of the journal of one game, found before a command read or
// wrote the game: the message the start would give for it, and whether the
// game is back as it was (otherwise the journal is still there and the game
// may be written in part).
struct SaveRecovery {
  std::string message;
  bool put_back = false;
  // Could not be applied now (the message says why), and is kept to try again.
  bool kept_to_try_again = false;
};

// The same recovery as at start, for the one game `file_name` of
// `directory` (its spelling on disk): nothing when it has no journal, or
// when another copy's save into it is under way.
std::optional<SaveRecovery> recover_interrupted_save(const std::string& directory, const std::string& file_name,
                                                     const platform::FileSystemCalls& calls);

}  // namespace data
