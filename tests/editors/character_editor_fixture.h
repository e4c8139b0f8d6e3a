#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/catalogue.h"
#include "data/program_state.h"
#include "fixtures/fixtures.h"
#include "kit/kit.h"
#include "screen/screen_settings.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace editors_test {

using test_support::letter;

inline const char* const kGameFile = "GHSAVE01.SAV";

// Scores 10 + i, so that every field shows a value of its own.
inline fixtures::CharacterFixture character(const std::string& name, const std::string& nickname = "") {
  fixtures::CharacterFixture c;
  c.name = name;
  c.nickname = nickname;
  c.age = 31;
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = 10 + static_cast<int>(i);
  return c;
}

inline fixtures::SavedGameFixture game_of(std::vector<fixtures::CharacterFixture> characters) {
  fixtures::SavedGameFixture game;
  game.game_name = "Demo";
  game.characters = std::move(characters);
  game.party_slots = {0};
  return game;
}

inline data::Catalogue small_catalogue() {
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Dagger", 1, 2, 10}, {"Rope", 0, 5, 1}};
  catalogue.saints = {"St. Anne", "St. Boniface"};
  catalogue.formulae = {"Sleep", "Light"};
  return data::parse_catalogue(fixtures::catalogue_bytes(catalogue), "GRIMHOLT.LST").value().catalogue;
}

// A program state with the screen settings applied and, after load(), a
// current game in a temporary saves directory.
class CharacterEditorTest : public testing::Test {
 protected:
  CharacterEditorTest() {
    screen::apply_screen_settings(kit);
    kit.message_line().place({24, 0, 1, 80});
    state.catalogue = small_catalogue();
  }

  void load(const fixtures::SavedGameFixture& game) {
    path = dir.write(kGameFile, fixtures::saved_game_bytes(game));
    before = fixtures::read_file(path);
    data::CurrentGame& current = state.current_game;
    current.game_loaded = true;
    current.game_path = path;
    std::string name(kGameFile);
    std::copy(name.begin(), name.end(), current.selected_file.begin());
  }

  // The record of `slot` in the file's bytes.
  static fixtures::Bytes record_of(const fixtures::Bytes& file, int slot) {
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(slot));
    return {start, start + static_cast<std::ptrdiff_t>(data::save_layout::record_size)};
  }

  std::string shown_name() const { return terminal.text(4, 12, 24); }

  test_support::ScriptedTerminal terminal;
  kit::Kit kit{terminal};
  fixtures::TempDir dir;
  data::ProgramState state{data::GamePaths{dir.path(), dir.path() + "GRIMHOLT.LST"}};
  std::string path;
  fixtures::Bytes before;
};

}  // namespace editors_test
