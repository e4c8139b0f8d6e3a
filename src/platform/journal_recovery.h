#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system_calls.h"

namespace platform {

// What the start made of one journal found in a directory.
struct JournalFound {
  enum class Kind {
    rolled_back,  // its file is back, whole, as it was before the batch
    damaged,      // not a whole journal: left alone, never applied
    foreign,      // whole, but not for the file that bears its name now: left alone
    failed,       // could not be applied: kept, to try again
  };
  Kind kind;
  std::string journal_name;
  // The file its name says it is for.
  std::string file_name;
  // For failed: the system's text for why.
  std::string failure;
};

// Whether an entry of a directory may be a journal, by its name alone.
bool may_be_journal_name(std::string_view name);

// Puts back every file of `directory` whose batch of writes a journal says
// was cut short, and removes the journals applied, and the unfinished ones
// (their file was not touched yet), going through `names` (entries of
// `directory` that may be journals, in name order, as a read of it found
// them). A journal whose file another copy holds locked is that copy's
// batch in progress and is left alone, unreported.
std::vector<JournalFound> recover_journals(const std::string& directory, const std::vector<std::string>& names,
                                           const FileSystemCalls& calls = system_file_calls());

}  // namespace platform
