/*
 * Writes the party report of a named save to the session's output, using the same report routine
 * as the interactive command but with a sheet writer that needs no screen.
 */
#include "commands/print_report.h"

#include <string>

#include "commands/party_report.h"
#include "commands/steps/named_game.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/print_output.h"
#include "reports/character_sheet.h"

namespace commands {

platform::Done print_report(PrintSession& session, std::string_view save) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  const data::ProgramState& state = session.state;
  // Without this check an empty party would give a header with no sheets after it.
  if (state.current_game.party.party_size < 1) return platform::Refusal{std::string(empty_party_text)};
  return write_party_report(state, opening.value(), session.output, [&](const data::EditBuffers& member) {
    session.output.write(reports::character_sheet_text(member, state.catalogue));
  });
}

}  // namespace commands
