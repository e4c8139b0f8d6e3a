/*
 * Prints the characters of a saved game as lines of aligned columns. The game is opened read-only,
 * its roster is read through that opening, and every entry is formatted and written in the order
 * the roster holds it. A refusal of the opening or the roster returns before any line is written.
 */
#include "commands/list_characters.h"

#include <string>

#include "commands/steps/named_game.h"
#include "data/character_roster.h"
#include "data/current_game.h"
#include "data/edit_buffers.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"
#include "platform/print_output.h"

namespace commands {
namespace {

// Slots run to 2 digits; names and nicknames take their fields' widths.
constexpr std::size_t kSlotWidth = 2;
constexpr std::size_t kGap = 2;

std::string roster_line(const data::RosterEntry& entry, int party_size) {
  const std::string slot = std::to_string(entry.slot);
  // Slot 7 becomes " 7" and 12 stays as it is; the comparison keeps the unsigned subtraction from
  // wrapping when a slot is wider than the column.
  std::string line = std::string(kSlotWidth > slot.size() ? kSlotWidth - slot.size() : 0, ' ') + slot;
  line += std::string(kGap, ' ') + platform::blank_padded(entry.name, data::name_width);
  line += std::string(kGap, ' ') + platform::blank_padded(entry.nickname, data::nickname_width);
  line += std::string(kGap, ' ');
  line += entry.party_place ? "party member " + std::to_string(*entry.party_place) + " of " + std::to_string(party_size)
                            : std::string("not in the party");
  // Converted last, since one character may take several bytes in UTF-8 and padding counted in
  // bytes would shift the columns.
  return platform::cp437_to_utf8(line) + "\n";
}

}  // namespace

platform::Done list_characters(PrintSession& session, std::string_view save) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  data::ProgramState& state = session.state;
  const auto roster = data::read_roster(opening.value(), data::game_file_name(state.current_game), state.catalogue);
  if (!roster) return roster.refusal();
  int party_size = 0;
  // Counted in a pass of its own, as the first member's line already names the total.
  for (const data::RosterEntry& entry : roster.value()) party_size += entry.party_place.has_value();
  for (const data::RosterEntry& entry : roster.value()) session.output.write(roster_line(entry, party_size));
  return {};
}

}  // namespace commands
