/*
 * Puts a party's header and its members' sheets together as one text. The interactive command
 * checks the loaded game, lets the user choose an output, opens the game and finishes the output
 * at the end. The part that reads and writes is separate and takes the sheet writer as a function,
 * so it needs no screen and leaves finishing the output to its caller.
 */
#include "commands/party_report.h"

#include <string>

#include "commands/print_character.h"
#include "commands/print_output_choice.h"
#include "data/character_file.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/joined_text.h"
#include "reports/report_header.h"

namespace commands {
namespace {

std::string header_unreadable_text(std::string_view file_name) {
  return platform::joined_text({file_name, " is too short for a saved game."});
}

}  // namespace

platform::Done write_party_report(const data::ProgramState& state, platform::BinaryFile& game_file,
                                  platform::PrintOutput& output,
                                  const std::function<void(const data::EditBuffers&)>& write_sheet) {
  const data::CurrentGame& game = state.current_game;
  const std::string file_name = data::game_file_name(game);
  const auto values = data::read_party_values(game_file, file_name);
  if (!values) return platform::Refusal{header_unreadable_text(file_name)};
  // Bank notes are read with the rest but not printed.
  output.write(reports::party_report_header_text(game.display_line, *values));
  // One set of buffers serves all members: each pass reads the next character into it, so
  // write_sheet must be done with its argument when it returns.
  data::EditBuffers member;
  for (int i = 0; i < game.party.party_size; ++i) {
    const int slot = game.party.party_slots[static_cast<std::size_t>(i)];
    // No sheet is printed from the buffers of another character.
    if (platform::Done read = data::read_character(game_file, file_name, slot, state.catalogue, member); !read) {
      // The header and the sheets of earlier members are already in the output by now; the caller
      // learns from the refusal that the report is incomplete.
      return read;
    }
    write_sheet(member);
  }
  return {};
}

platform::Done party_report(Session& session) {
  const data::ProgramState& state = session.state;
  const data::CurrentGame& game = state.current_game;
  // Both checks come before the output is chosen, so nobody is asked where to send a report that
  // cannot be made.
  if (!game.game_loaded) return platform::Refusal{std::string(data::no_game_loaded_text)};
  if (game.party.party_size < 1) return platform::Refusal{std::string(empty_party_text)};
  auto output = choose_print_output(session.kit, state.paths, session.printer, "Party report");
  if (!output) return output.refusal();
  if (!output.value()) return {};
  // Dropped unfinished, a print file stays as far as it was written and a
  // print job prints nothing.
  auto opening = data::open_current_game(game);
  if (!opening) return opening.refusal();
  platform::PrintOutput& report = *output.value();
  const platform::Done written = write_party_report(
      state, opening.value(), report,
      [&](const data::EditBuffers& member) { print_character_sheet(session.kit, member, state.catalogue, report); });
  if (!written) return written;
  // Reached only when every sheet was written; a refusal to finish becomes the command's own.
  return report.finish();
}

}  // namespace commands
