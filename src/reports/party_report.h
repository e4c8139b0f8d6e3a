#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kit {
class Kit;
}

namespace data {
struct ProgramState;
}

namespace platform {
class BinaryFile;
class PrintOutput;
class Printer;
}  // namespace platform

namespace reports {

inline constexpr std::string_view empty_party_text = "No characters found in party";

// "Report" of the main menu: the current party's header and the sheet of
// every member in party order, to a file or the printer, as one job. The
// party's money, fame and PStone quality are read afresh into party_values;
// current_slot and the edit buffers are put back as they were.
void party_report(kit::Kit& kit, data::ProgramState& state, platform::Printer& printer);

// The report of the current game, open as `game_file`, to `output`: the
// header, then for every member in party order `write_sheet` once the
// member's record is in the edit buffers. The refusal, when the header or a
// member's record cannot be read, stops it there.
std::optional<std::string> write_party_report(data::ProgramState& state, platform::BinaryFile& game_file,
                                              const std::string& file_name, platform::PrintOutput& output,
                                              const std::function<void()>& write_sheet);

}  // namespace reports
