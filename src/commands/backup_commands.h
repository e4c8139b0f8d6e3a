#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --backups SAVE: the backups of the saved game `save` (a file name in
// SAVES/ or a path), newest first, one a line: its number, its name and
// when it was made.
platform::Done list_backups(PrintSession& session, std::string_view save);

// --restore SAVE [N]: puts backup `number` (0, the newest, to 9) back into
// `save` through the one write path, so that the save as it was becomes the
// newest backup first. Refused, with nothing written, when there is no such
// backup, when it is no sound saved game, or when its length is not the
// save's (the editor never changes a file's length).
platform::Done restore_backup(PrintSession& session, std::string_view save, int number);

}  // namespace commands
