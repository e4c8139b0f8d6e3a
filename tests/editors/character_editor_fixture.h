#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/catalogue.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "support/keys.h"
#include "support/program_fixture.h"

namespace editors_test {

using test_support::letter;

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

// The program fixture with the small catalogue read; load() makes a game
// the current one.
class CharacterEditorTest : public test_support::ProgramTest {
 protected:
  CharacterEditorTest() { state.catalogue = small_catalogue(); }

  // The record of `slot` in the file's bytes.
  static fixtures::Bytes record_of(const fixtures::Bytes& file, int slot) {
    const auto start = file.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(slot));
    return {start, start + static_cast<std::ptrdiff_t>(data::save_layout::record_size)};
  }

  std::string shown_name() const { return terminal.text(4, 12, 24); }
};

}  // namespace editors_test
