#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "data/followed_game.h"
#include "data/program_state.h"
#include "data/saved_game.h"
#include "fixtures/fixtures.h"
#include "platform/binary_file.h"
#include "platform/open_error.h"
#include "screen/screen_settings.h"
#include "support/fake_printer.h"
#include "support/kit_fixture.h"

namespace test_support {

// What the editor, report and shell tests start from: the kit on the
// scripted terminal, set up as start-up sets it up; a temporary game
// directory holding an empty SAVES/; the program's state over that
// directory; and a printer that keeps what it is sent. load() puts a saved
// game in SAVES/ and makes it the current game.
class ProgramTest : public KitTest {
 protected:
  static constexpr const char* kGameFile = "GHSAVE01.SAV";

  ProgramTest() {
    screen::apply_screen_settings(kit);
    kit.message_line().place({24, 0, 1, 80});
  }

  // Writes `game` as SAVES/`file_name` and makes it the current game as
  // "Load  " leaves it: loaded, its path, its name in the "Game: " field and
  // its party list. Nothing is checked, so that a damaged game loads too and
  // the command under test meets the damage; its party list then stays empty.
  void load(const fixtures::SavedGameFixture& game, std::string_view file_name = kGameFile) {
    game_path = dir.write("SAVES/" + std::string(file_name), fixtures::saved_game_bytes(game));
    game_bytes = fixtures::read_file(game_path);
    data::CurrentGame& current = state.current_game;
    current.game_loaded = true;
    current.game_path = game_path;
    current.selected_file.fill('\0');
    std::copy(file_name.begin(), file_name.end(), current.selected_file.begin());
    current.party = {};
    if (auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only)) {
      if (auto party = data::read_party_list(file.value(), file_name)) current.party = party.value();
    }
    data::remember_game_on_disk(current);
  }

  // The open error of `path` as a message box shows it: the path shortened
  // as every open error shortens it, and no line feed.
  static std::string open_error_line(const std::string& path, int error_number) {
    std::string text = platform::open_error_text(path, error_number);
    text.pop_back();
    return text;
  }

  fixtures::TempDir dir;
  std::string saves = dir.make_directory("SAVES");
  data::ProgramState state{data::game_paths_in(dir.path())};
  FakePrinter printer;
  // The current game's path and its bytes as load() wrote them.
  std::string game_path;
  fixtures::Bytes game_bytes;
};

}  // namespace test_support
