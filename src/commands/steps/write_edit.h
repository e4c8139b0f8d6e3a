#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

namespace data {
struct ProgramState;
}

namespace kit {
class Kit;
}

// The last step of every command that writes an edit made on a screen.
namespace commands {

// Writes `planned`, the batch built from the edit, into `file`, the open
// saved game at `game_path`, through the one write path
// (data::write_saved_game; `doing` as it takes it). Before that
// `add_expectations` adds the bytes the edit relied on to a batch that
// could be built, and while a backup that takes a while is made a banner
// says so on the terminal, so that the screen does not seem to hang.
platform::Done write_edit(kit::Kit& kit, data::ProgramState& state, platform::BinaryFile& file,
                          const std::string& game_path, std::string_view doing,
                          platform::Outcome<platform::WriteBatch> planned,
                          const std::function<void(platform::WriteBatch&)>& add_expectations);

}  // namespace commands
