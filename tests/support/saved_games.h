#pragma once

#include <string>

#include "fixtures/fixtures.h"

namespace test_support {

// A sound saved game of `characters` blank characters, the first (at most
// five) of them in the party. Its game list row reads
// "<file name padded to 13><name> At the ford 12/3/1402 9".
inline fixtures::SavedGameFixture saved_game(const std::string& name, int characters) {
  fixtures::SavedGameFixture game;
  game.game_name = name;
  game.save_note = "At the ford";
  game.save_date = {12, 2, 1402, 9};
  game.characters.resize(static_cast<std::size_t>(characters));
  for (int i = 0; i < characters && i < 5; ++i) game.party_slots.push_back(i);
  return game;
}

}  // namespace test_support
