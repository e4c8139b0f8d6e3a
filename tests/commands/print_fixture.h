#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/character_file.h"
#include "fixtures/fixtures.h"
#include "platform/binary_file.h"
#include "platform/print_output.h"
#include "support/keys.h"
#include "support/program_fixture.h"

namespace reports_test {

using test_support::letter;
namespace keys = term::keys;

inline fixtures::CharacterFixture member(const std::string& name, const std::string& nickname, int age) {
  fixtures::CharacterFixture c;
  c.name = name;
  c.nickname = nickname;
  c.age = age;
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = age + static_cast<int>(i);
  c.saints = {1};
  c.formulae = {0};
  c.equipment = {{.code = 0, .quality = 12, .quantity = 2}};
  return c;
}

// Keeps what the terminal shows each time text arrives.
class ScreenAtWrite : public platform::PrintOutput {
 public:
  ScreenAtWrite(const test_support::ScriptedTerminal& terminal, std::vector<std::string>& screens)
      : terminal_(terminal), screens_(screens) {}
  void write(std::string_view) override { screens_.push_back(terminal_.dump()); }
  platform::Done finish() override { return {}; }

 private:
  const test_support::ScriptedTerminal& terminal_;
  std::vector<std::string>& screens_;
};

// A ready printer whose look and jobs see what the terminal shows.
class WatchedPrinter : public platform::Printer {
 public:
  explicit WatchedPrinter(const test_support::ScriptedTerminal& terminal) : terminal_(terminal) {}
  platform::PrinterLook look() override {
    at_look = terminal_.dump();
    return platform::PrinterLook::ready;
  }
  std::unique_ptr<platform::PrintOutput> open_job(std::string_view) override {
    return std::make_unique<ScreenAtWrite>(terminal_, at_write);
  }
  std::string at_look;
  std::vector<std::string> at_write;

 private:
  const test_support::ScriptedTerminal& terminal_;
};

// A game directory with a catalogue and one saved game of three
// characters, loaded as the current game with the party in slots 2, 0, 1,
// and character 1 in the edit buffers as the character editor leaves it.
class PrintTest : public test_support::ProgramTest {
 protected:
  PrintTest() {
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{.name = "Lantern"}};
    catalogue.saints = {"St. Ursula", "St. Wenzel"};
    catalogue.formulae = {"Fire Ward"};
    catalogue_path = dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
    state.catalogue = data::parse_catalogue(fixtures::read_file(catalogue_path), "GRIMHOLT.LST").value().catalogue;

    fixtures::SavedGameFixture game;
    game.game_name = "Die M\x81hle";
    game.party_values = {
        .florins = 137, .groschens = 2, .pfennigs = 3, .fame = 40, .bank_notes = 9, .stone_quality = 5};
    game.characters = {member("Ada", "Ada", 20), member("Bero", "Bero", 30), member("Cuno", "Cuno", 40)};
    game.party_slots = {2, 0, 1};
    load(game);
    EXPECT_EQ(state.current_game.party,
              (data::PartyList{.party_size = 3, .character_count = 3, .party_slots = {2, 0, 1}}));
    state.current_game.display_line = "GHSAVE01.SAV Die M\x81hle";
    state.current_slot = 1;
    auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
    EXPECT_TRUE(data::read_character(file.value(), "GHSAVE1.SAV", 1, state.catalogue, state.edit_buffers));
    game_values = data::read_party_values(file.value(), "GHSAVE1.SAV").value();
  }

  // Answers the File-or-Printer question with F and types `name` into the form.
  void print_to_file(const std::string& name) {
    terminal.type(letter('f'));
    terminal.type_text(name);
    terminal.type(keys::enter);
  }

  std::string file_text(const std::string& name) const {
    const fixtures::Bytes bytes = fixtures::read_file(dir.path() + name);
    return {bytes.begin(), bytes.end()};
  }

  std::vector<std::string> directory_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  // Expects a message box holding `text` at the next wait, and closes it.
  void expect_message(const std::string& text) {
    terminal.probe([text](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(9).find(text), std::string::npos) << t.dump();
    });
    terminal.type(keys::escape);
  }

  std::string catalogue_path;
  // The party's values as the saved game holds them.
  data::PartyValues game_values;
};

}  // namespace reports_test
