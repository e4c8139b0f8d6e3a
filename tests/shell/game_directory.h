#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixtures/fixtures.h"
#include "shell/program.h"
#include "support/fake_printer.h"
#include "support/saved_games.h"
#include "support/scripted_terminal.h"

namespace shell_tests {

// A game directory with SAVES holding two sound saved games; each test adds
// its catalogue and runs the whole program on a scripted terminal.
class GameDirectoryTest : public testing::Test {
 protected:
  GameDirectoryTest() {
    saves = dir.make_directory("SAVES");
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(test_support::saved_game("Hollow Crown", 2)));
    dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(test_support::saved_game("Second Road", 3)));
  }

  int run() { return shell::run_program(terminal, printer, dir.path(), collect_output()); }
  // What the program writes on standard output goes to out.
  shell::EarlyOutput collect_output() {
    return [this](std::string_view text) { out += text; };
  }

  fixtures::TempDir dir;
  std::string saves;
  test_support::ScriptedTerminal terminal;
  test_support::FakePrinter printer;
  std::string out;
};

}  // namespace shell_tests
