#pragma once

#include <string>
#include <string_view>

#include "data/saved_game.h"

namespace reports {

// The four lines that open the party report, as UTF-8: the game's display
// line, fame, money with its total in pfennigs, and the PStone quality, then
// an empty line. Bank notes are not part of it.
std::string party_report_header_text(std::string_view display_line, const data::PartyValues& values);

}  // namespace reports
