// Writes a demo game directory: GRIMHOLT.LST and a SAVES directory with a
// few saved games, for trying the editor by hand and for end-to-end tests.
// Every name here is made up.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/fixtures.h"
#include "platform/cp437.h"

namespace {

// A small fixed generator, so that the demo files are the same every time.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  int next(int below) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(below));
  }

 private:
  std::uint32_t state_;
};

const std::vector<fixtures::ItemType> demo_items = {
    {"Ashwood Staff", 3, 4, 40},    {"Bramble Dagger", 1, 1, 35},    {"Copper Lantern", 0, 2, 50},
    {"Dunmere Sword", 2, 5, 60},    {"Elm Shortbow", 4, 3, 45},      {"Fenwick Arrows", 4, 1, 30},
    {"Gilded Helm", 5, 6, 55},      {"Hearth Bread", 0, 1, 20},      {"Iron Buckler", 5, 7, 50},
    {"Juniper Oil", 6, 1, 25},      {"Kestrel Cloak", 7, 2, 45},     {"Linen Bandage", 6, 1, 30},
    {"Moorstone Mace", 2, 8, 55},   {"Nettle Tincture", 6, 1, 40},   {"Oaken Shield", 5, 9, 45},
    {"Pewter Flask", 0, 1, 35},     {"Quill and Ink", 0, 1, 50},     {"Rowan Spear", 2, 6, 50},
    {"Salt Pork", 0, 2, 20},        {"Tallow Candles", 0, 1, 25},    {"Umber Boots", 7, 3, 40},
    {"Vellum Scroll", 0, 1, 60},    {"Wolfhide Jerkin", 7, 5, 45},   {"Yarrow Poultice", 6, 1, 35},
    {"Brass Compass", 0, 1, 70},    {"Chain Hauberk", 7, 12, 60},    {"Flint and Steel", 0, 1, 40},
    {"Hemp Rope", 0, 3, 30},        {"Pilgrim Badge", 8, 1, 65},     {"Riverglass Vial", 6, 1, 55},
    {"Stonecutter Pick", 2, 7, 45}, {"Thornwood Crossbow", 4, 8, 50}};

const std::vector<std::string> demo_saints = {"St. Aldric the Ferryman",
                                              "St. Brannoc",
                                              "St. Cenwyn of the Marsh",
                                              "St. Doria",
                                              "St. Ebbert",
                                              "St. Fiora",
                                              "St. Gundmar the Mute",
                                              "St. Hesk",
                                              "St. Idonea",
                                              "St. Jorund",
                                              "St. Kethra",
                                              "St. Lowin of Ashby",
                                              "St. Maelis",
                                              "St. Norbet",
                                              "St. Osric the Lame",
                                              "St. Petrunel",
                                              "St. Quenby",
                                              "St. Rodwen",
                                              "St. Sibbald",
                                              "St. Tamsin",
                                              "St. Ulfrith",
                                              "St. Verena",
                                              "St. Wystan of the Fells",
                                              "St. Yselda",
                                              "St. Zoran",
                                              "St. Amabel",
                                              "St. Bertolf",
                                              "St. Cunegild",
                                              "St. Dunstray",
                                              "St. Elowen"};

const std::vector<std::string> demo_formulae = {"Draught of Quiet Sleep",   "Salve of Mending",
                                                "Tincture of Clear Sight",  "Powder of Sudden Smoke",
                                                "Elixir of the Long March", "Oil of Keen Edges",
                                                "Philtre of Warm Blood",    "Water of Still Minds",
                                                "Ash of Binding",           "Essence of Night Eyes",
                                                "Balm of Blistered Feet",   "Spirit of Bright Flame",
                                                "Vapour of Heavy Limbs",    "Cordial of Courage",
                                                "Dust of Finding",          "Resin of the Unbroken Wall and Gate"};

const std::vector<std::string> first_names = {"Wendel", "Agnes",  "Ruprecht", "Marga",  "Tilmann", "Oda",
                                              "Konrad", "Hedwig", "Gerlach",  "Ysolde", "Anselm",  "Brunhild"};
const std::vector<std::string> family_names = {"Haselbach",  "von Dornfeld", "Eisenhart", "Mooswald",
                                               "Krähenfels", "Lindqvist",    "Tannberg",  "Auwald"};
const std::vector<std::string> nicknames = {"Red", "Owl", "Nails", "Ferret", "Quill", "Hob", "Mossy", "Pike"};

fixtures::CharacterFixture demo_character(Noise& noise, int number) {
  fixtures::CharacterFixture character;
  for (auto& byte : character.raw) byte = static_cast<std::uint8_t>(1 + noise.next(255));
  // The game keeps its texts in code page 437.
  character.name = platform::utf8_to_cp437(
      first_names[static_cast<std::size_t>(number) % first_names.size()] + " " +
      family_names[static_cast<std::size_t>(noise.next(static_cast<int>(family_names.size())))]);
  character.nickname = nicknames[static_cast<std::size_t>(noise.next(static_cast<int>(nicknames.size())))];
  character.age = 17 + noise.next(40);
  for (int k = 0; k < 7; ++k) {
    character.scores[static_cast<std::size_t>(k + 7)] = 10 + noise.next(11);
    character.scores[static_cast<std::size_t>(k)] = character.scores[static_cast<std::size_t>(k + 7)] - noise.next(4);
  }
  for (int k = 14; k < 33; ++k) character.scores[static_cast<std::size_t>(k)] = noise.next(60);
  for (int saint = 0; saint < static_cast<int>(demo_saints.size()); ++saint) {
    if (noise.next(4) == 0) character.saints.push_back(saint);
  }
  for (int formula = 0; formula < static_cast<int>(demo_formulae.size()); ++formula) {
    if (noise.next(3) == 0) character.formulae.push_back(formula);
  }
  const int items = 2 + noise.next(9);
  for (int i = 0; i < items; ++i) {
    const int code = noise.next(static_cast<int>(demo_items.size()));
    const fixtures::ItemType& type = demo_items[static_cast<std::size_t>(code)];
    character.equipment.push_back({code, type.extra, 1 + noise.next(99), 1 + noise.next(20), type.wt});
  }
  return character;
}

struct DemoGame {
  const char* file_name;
  const char* game_name;
  const char* note;
  int characters;
  std::vector<int> party_slots;
};

fixtures::SavedGameFixture demo_game(const DemoGame& demo, Noise& noise, int& character_number) {
  fixtures::SavedGameFixture game;
  for (auto& byte : game.raw_header) byte = static_cast<std::uint8_t>(1 + noise.next(255));
  game.game_name = demo.game_name;
  game.save_note = demo.note;
  game.save_date = {static_cast<std::int16_t>(1 + noise.next(28)), static_cast<std::int16_t>(noise.next(12)), 1412,
                    static_cast<std::int16_t>(noise.next(24))};
  game.party_values = {static_cast<std::int16_t>(noise.next(900)), static_cast<std::int16_t>(noise.next(20)),
                       static_cast<std::int16_t>(noise.next(12)),  static_cast<std::int16_t>(noise.next(5000)),
                       static_cast<std::int16_t>(noise.next(300)), static_cast<std::int16_t>(noise.next(40))};
  game.party_slots = demo.party_slots;
  game.party_entry_first_byte = static_cast<std::uint8_t>(1 + noise.next(200));
  for (int i = 0; i < demo.characters; ++i) game.characters.push_back(demo_character(noise, character_number++));
  return game;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory / "SAVES");
    fixtures::write_file(
        (directory / "GRIMHOLT.LST").string(),
        fixtures::catalogue_bytes({.items = demo_items, .saints = demo_saints, .formulae = demo_formulae}));

    const std::vector<DemoGame> games = {
        {"GHSAVE01.SAV", "The Lone Pilgrim", "Left Ashby at dawn, heading for the fells", 2, {0}},
        {"GHSAVE02.SAV", "Three at Dunmere", "Camped below the old mill", 4, {2, 0, 3}},
        {"GHSAVE03.SAV", "The Full Company", "Inside the abbey gate, waiting for the prior", 7, {6, 1, 4, 0, 2}},
        {"ghsave04.sav", "Lower Case Road", "Saved under a lower-case file name", 3, {1, 2}},
    };
    Noise noise(1412);
    int character_number = 0;
    for (const DemoGame& demo : games) {
      fixtures::write_file((directory / "SAVES" / demo.file_name).string(),
                           fixtures::saved_game_bytes(demo_game(demo, noise, character_number)));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
