#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --export SAVE [-o FILE]: the whole saved game `save` (see
// load_named_game) as JSON, to the session's output or, with a
// `json_file`, into that file (created or replaced; never one of the
// game's own files).
platform::Done export_save(PrintSession& session, std::string_view save, std::string_view json_file = {});

}  // namespace commands
