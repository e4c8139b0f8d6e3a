/*
 * Writes one character's sheet from a named save, picked by slot or by name. Both ways open the
 * game read-only and end in the same helper, which decodes the character into the state's edit
 * buffers and formats the sheet from there. A name is first looked up in the roster and must lead
 * to exactly one slot.
 */
#include "commands/print_sheet.h"

#include <string>
#include <vector>

#include "commands/steps/named_game.h"
#include "data/character_file.h"
#include "data/character_roster.h"
#include "data/current_game.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/cp437.h"
#include "platform/print_output.h"
#include "reports/character_sheet.h"

namespace commands {
namespace {

// Of the game loaded.
platform::Done write_sheet(PrintSession& session, platform::BinaryFile& file, int slot) {
  data::ProgramState& state = session.state;
  // The output is touched only after the whole read succeeded, so a refusal leaves no partial
  // sheet.
  if (platform::Done read = data::read_character(file, data::game_file_name(state.current_game), slot,
                                                 state.catalogue, state.edit_buffers);
      !read) {
    return read;
  }
  session.output.write(reports::character_sheet_text(state.edit_buffers, state.catalogue));
  return {};
}

std::string slot_list(const std::vector<int>& slots) {
  std::string text;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // For slots 2, 5 and 9 the second gets ", " and the last, where i + 1 is 3, gets " and ": "2,
    // 5 and 9". A single slot gets no separator.
    if (i > 0) text += i + 1 == slots.size() ? " and " : ", ";
    text += std::to_string(slots[i]);
  }
  return text;
}

}  // namespace

platform::Done print_sheet(PrintSession& session, std::string_view save, int slot) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  return write_sheet(session, opening.value(), slot);
}

platform::Done print_named_sheet(PrintSession& session, std::string_view save, std::string_view name) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  data::ProgramState& state = session.state;
  const std::string file_name = data::game_file_name(state.current_game);
  const auto roster = data::read_roster(opening.value(), file_name, state.catalogue);
  if (!roster) return roster.refusal();
  // The name is looked up in code page 437, while the messages below repeat it as it was typed.
  const std::vector<int> slots = data::slots_named(roster.value(), platform::utf8_to_cp437(name));
  const std::string named = "named '" + std::string(name) + "'";
  if (slots.empty()) return platform::Refusal{file_name + " has no character " + named + "."};
  if (slots.size() > 1) {
    return platform::Refusal{file_name + " has " + std::to_string(slots.size()) + " characters " + named +
                             ", in slots " + slot_list(slots) + ": give the slot instead."};
  }
  // The sheet is read through the opening that gave the roster, so the slot is used on the same
  // open file it was found in.
  return write_sheet(session, opening.value(), slots.front());
}

}  // namespace commands
