#pragma once

#include <string>
#include <string_view>

#include "fixtures/fixtures.h"
#include "shell/program.h"
#include "support/program_fixture.h"
#include "support/saved_games.h"

namespace shell_tests {

// The program fixture with SAVES holding two sound saved games; each test
// adds its catalogue and runs the whole program on the scripted terminal.
class GameDirectoryTest : public test_support::ProgramTest {
 protected:
  GameDirectoryTest() {
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(test_support::saved_game("Hollow Crown", 2)));
    dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(test_support::saved_game("Second Road", 3)));
  }

  int run() { return shell::run_program(terminal, printer, dir.path(), collect_output()); }
  // What the program writes on standard output goes to out.
  shell::EarlyOutput collect_output() {
    return [this](std::string_view text) { out += text; };
  }

  std::string out;
};

}  // namespace shell_tests
