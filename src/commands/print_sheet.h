#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "platform/outcome.h"

namespace commands {

// --sheet SAVE SLOT: the sheet of `slot` (as the messages count slots, from
// 0) of the saved game `save` (see load_named_game), exactly what Print
// writes to a file. A refusal gives the text the screens show, and no sheet.
platform::Done print_sheet(PrintSession& session, std::string_view save, int slot);

// --sheet SAVE NAME: the same for the one character called `name` (UTF-8,
// as typed), without regard to case. None or several of that name are
// refused with a message that says so.
platform::Done print_named_sheet(PrintSession& session, std::string_view save, std::string_view name);

}  // namespace commands
