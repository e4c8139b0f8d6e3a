#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/backups.h"
#include "platform/write_batch.h"

namespace data {

// A write into the saved game at `game_path` as every command makes one:
// the backup first (see Backups::before_write), then `write`, which is not
// called when the backup is refused. Nothing when both went in; otherwise
// the text for a message_box: the backup's refusal, "Could not " + `doing`
// + " to FILE: why", or "FILE is changed in part: why" when the bytes
// already written could not be put back.
std::optional<std::string> write_after_backup(Backups& backups, const std::string& game_path, std::string_view doing,
                                              const std::function<platform::BatchResult()>& write);

}  // namespace data
