#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --import SAVE FILE.json: writes what `json_text` (read from `source`, as
// the messages name it) describes into the saved game `save`, through the
// one write path (checks, backup, all or nothing). Nothing is written when
// the JSON describes the file as it is, or when it is refused. Says what
// was written on the session's output.
platform::Done import_save(PrintSession& session, std::string_view save, std::string_view json_text,
                           std::string_view source);

}  // namespace commands
