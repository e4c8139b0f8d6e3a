/*
 * Prints the party header and a sheet for each member to an output the user picks, then puts the
 * editor's state back. party_report does the asking, opening and messages; write_party_report
 * reads and writes, and gets the sheet printing as a callback, so it needs no kit. The edit
 * buffers and current_slot are shared between them: each member is loaded there, the callback
 * prints from there, and the remembered slot is loaded again at the end.
 */
#include "reports/party_report.h"

#include <functional>
#include <optional>
#include <string>

#include "data/character_file.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "reports/print_character.h"
#include "reports/print_output_choice.h"
#include "reports/report_header.h"
#include "screen/boxes.h"

namespace reports {
namespace {


std::string header_unreadable_text(std::string_view file_name) {
  return std::string(file_name) + " is too short for a saved game.";
}

// Bank notes are neither read nor printed; party_values keeps what it held.
void take_report_values(data::PartyValues& kept, const data::PartyValues& read) {
  kept.florins = read.florins;
  kept.groschens = read.groschens;
  kept.pfennigs = read.pfennigs;
  kept.fame = read.fame;
  kept.stone_quality = read.stone_quality;
}

}  // namespace

std::optional<std::string> write_party_report(data::ProgramState& state, platform::BinaryFile& game_file,
                                              const std::string& file_name, platform::PrintOutput& output,
                                              const std::function<void()>& write_sheet) {
  const auto values = data::read_party_values(game_file);
  if (!values) return header_unreadable_text(file_name);
  // Reached only after a successful read, so an unreadable header leaves party_values as it was.
  take_report_values(state.party_values, *values);
  const data::CurrentGame& game = state.current_game;
  output.write(party_report_header_text(game.display_line, state.party_values));
  for (int i = 0; i < game.party.party_size; ++i) {
    // Keeps the last slot tried, after a refusal too; the caller has to put it back.
    state.current_slot = game.party.party_slots[static_cast<std::size_t>(i)];
    // No sheet is printed from the buffers of another character.
    if (!data::read_character(game_file, state.current_slot, state.catalogue, state.edit_buffers)) {
      return data::record_unreadable_text(file_name, state.current_slot);
    }
    write_sheet();
  }
  return std::nullopt;
}

void party_report(kit::Kit& kit, data::ProgramState& state, platform::Printer& printer) {
  const data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) {
    screen::message_box(kit, data::no_game_loaded_text);
    return;
  }
  if (game.party.party_size < 1) {
    screen::message_box(kit, empty_party_text);
    return;
  }
  auto output = choose_print_output(kit, state.paths, printer, "Party report");
  if (!output) return;
  // Dropped unfinished, a print file stays as far as it was written and a
  // print job prints nothing.
  auto opening = platform::BinaryFile::open(game.game_path, platform::FileMode::read_write);
  if (!opening) {
    screen::message_box(kit, opening.refusal().message);
    return;
  }
  platform::BinaryFile& game_file = opening.value();
  const std::string file_name = data::game_file_name(game);
  const int remembered_slot = state.current_slot;
  const std::optional<std::string> refused =
      write_party_report(state, game_file, file_name, *output, [&] { print_character_sheet(kit, state, *output); });
  if (refused) {
    screen::message_box(kit, *refused);
  } else {
    finish_print_output(kit, *output);
  }
  // After a refusal finish_print_output is skipped, so this is where the unfinished output is
  // dropped, before another message box can wait for a key.
  output.reset();
  state.current_slot = remembered_slot;
  // The loop leaves the last member read in the edit buffers, so the remembered slot is loaded
  // again from the file, which is still open here.
  if (!data::read_character(game_file, state.current_slot, state.catalogue, state.edit_buffers)) {
    screen::message_box(kit, data::record_unreadable_text(file_name, state.current_slot));
  }
}

}  // namespace reports
