#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures/fixtures.h"
#include "shell/program.h"
#include "term/scripted_terminal.h"

namespace shell_tests {

inline term::Key letter(char c) { return term::Key::character(static_cast<std::uint8_t>(c)); }

// A sound saved game with a party of its first (at most five) characters.
inline fixtures::SavedGameFixture game_named(const std::string& name, int characters) {
  fixtures::SavedGameFixture game;
  game.game_name = name;
  game.save_note = "At the ford";
  game.save_date = {12, 2, 1402, 9};
  game.characters.resize(static_cast<std::size_t>(characters));
  for (int i = 0; i < characters && i < 5; ++i) game.party_slots.push_back(i);
  return game;
}

// A game directory with SAVES holding two sound saved games; each test adds
// its catalogue and runs the whole program on a scripted terminal.
class GameDirectoryTest : public testing::Test {
 protected:
  GameDirectoryTest() {
    saves = dir.make_directory("SAVES");
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game_named("Hollow Crown", 2)));
    dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(game_named("Second Road", 3)));
  }

  int run() { return shell::run_program(terminal, dir.path(), out); }

  fixtures::TempDir dir;
  std::string saves;
  term::ScriptedTerminal terminal;
  std::ostringstream out;
};

}  // namespace shell_tests
