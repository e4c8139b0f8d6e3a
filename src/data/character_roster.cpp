/*
 * Lists the characters of a saved game and finds them by name. read_roster takes the party list
 * first, for the number of characters and the places, then decodes each record; slots_named
 * searches the finished roster without touching the file.
 */
#include "data/character_roster.h"

#include <algorithm>
#include <cstdint>

#include "data/character_file.h"
#include "data/edit_buffers.h"
#include "data/saved_game.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"

namespace data {
namespace {

std::string trimmed(std::span<const char> field) {
  return std::string(platform::without_trailing_blanks(platform::text_up_to_nul(field)));
}

// Texts of different length are unequal. The casts keep characters from 0x80 up from turning
// negative where char is signed.
bool same_without_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return platform::cp437_to_upper(static_cast<std::uint8_t>(x)) ==
           platform::cp437_to_upper(static_cast<std::uint8_t>(y));
  });
}

}  // namespace

platform::Outcome<std::vector<RosterEntry>> read_roster(platform::BinaryFile& file, std::string_view file_name,
                                                        const Catalogue& catalogue) {
  const auto party = read_party_list(file, file_name);
  if (!party) return party.refusal();
  // One set of buffers serves all slots, as each successful read overwrites the fields used here.
  EditBuffers buffers;
  std::vector<RosterEntry> roster;
  for (int slot = 0; slot < party->character_count; ++slot) {
    // One unreadable record refuses the whole roster; no partial list is returned.
    if (platform::Done read = read_character(file, file_name, slot, catalogue, buffers); !read) return read.refusal();
    RosterEntry entry{slot, trimmed(buffers.edit_name), trimmed(buffers.edit_nickname), std::nullopt};
    const auto place = std::ranges::find(party->party_slots, slot);
    // With party slots 4, 0, 2, the character of slot 2 gets place 3.
    if (place != party->party_slots.end()) entry.party_place = static_cast<int>(place - party->party_slots.begin()) + 1;
    roster.push_back(std::move(entry));
  }
  return roster;
}

std::vector<int> slots_named(const std::vector<RosterEntry>& roster, std::string_view name) {
  // Only `name` needs trimming here; read_roster trimmed the roster's names. Several characters
  // may share a name, so every match is returned.
  const std::string_view wanted = platform::without_trailing_blanks(name);
  std::vector<int> slots;
  for (const RosterEntry& entry : roster) {
    if (same_without_case(entry.name, wanted)) slots.push_back(entry.slot);
  }
  return slots;
}

}  // namespace data
