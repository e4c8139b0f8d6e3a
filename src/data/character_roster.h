#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

namespace data {

// One character of a saved game, as a list of them shows it; texts in code
// page 437, trailing blanks left out.
struct RosterEntry {
  int slot = 0;
  std::string name;
  std::string nickname;
  // Where the character stands in the party, counted from 1; nothing for
  // one outside it.
  std::optional<int> party_place;
  friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};

// Every character of the saved game in slot order; refused as
// read_party_list refuses a file, or when a record cannot be read.
platform::Outcome<std::vector<RosterEntry>> read_roster(platform::BinaryFile& file, std::string_view file_name,
                                                        const Catalogue& catalogue);

// The slots of the characters called `name` (code page 437), without regard
// to case and to blanks at the end.
std::vector<int> slots_named(const std::vector<RosterEntry>& roster, std::string_view name);

}  // namespace data
