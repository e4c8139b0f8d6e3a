#pragma once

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
// or could not be applied, naming the file; a journal is only ever removed
// once applied, so a game is reported put back once. `journal_names` are
// those a read of `saves_dir` found.
std::vector<std::string> recover_interrupted_saves(const std::string& saves_dir,
                                                   const std::vector<std::string>& journal_names,
                                                   const platform::FileSystemCalls& calls);

}  // namespace data
