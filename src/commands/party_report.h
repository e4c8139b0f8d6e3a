#pragma once

#include <functional>
#include <string_view>

#include "commands/session.h"
#include "platform/outcome.h"

namespace data {
struct EditBuffers;
struct ProgramState;
}  // namespace data

namespace platform {
class BinaryFile;
class PrintOutput;
}  // namespace platform

namespace commands {

inline constexpr std::string_view empty_party_text = "No characters found in party";

// "Report" of the main menu: the current party's header and the sheet of
// every member in party order, to a file or the printer, as one job. The
// members are read into buffers of the report's own: the editor's buffers,
// current slot and party values stay as they were.
platform::Done party_report(Session& session);

// The report of the current game, open as `game_file`, to `output`: the
// header with the party's values read afresh, then for every member in
// party order `write_sheet` with the member's record decoded. The refusal,
// when the header or a member's record cannot be read, stops it there.
platform::Done write_party_report(const data::ProgramState& state, platform::BinaryFile& game_file,
                                  platform::PrintOutput& output,
                                  const std::function<void(const data::EditBuffers&)>& write_sheet);

}  // namespace commands
