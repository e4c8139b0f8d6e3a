#pragma once

namespace kit {
class Kit;
}

namespace data {
struct ProgramState;
}

namespace platform {
class Printer;
}

namespace reports {

// "Report" of the main menu: the current party's header and the sheet of
// every member in party order, to a file or the printer, as one job. The
// party's money, fame and PStone quality are read afresh into party_values;
// current_slot and the edit buffers are put back as they were.
void party_report(kit::Kit& kit, data::ProgramState& state, platform::Printer& printer);

}  // namespace reports
