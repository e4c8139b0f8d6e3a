// Writes a demo game directory: GRIMHOLT.LST and a SAVES directory with a
// few saved games, for trying the editor by hand and for end-to-end tests.
// With --full, a hundred saved games and a catalogue filled to its limits
// (255 item types, 136 saints, 66 formulae), for the start-up benchmark.
// With --history, the demo games, GHSAVE03.SAV with the ten backups the
// editor keeps, each of another run an hour before the next, for the
// benchmark of the History window.
// With --games N, N saved games beside the demo catalogue (up to 10,000),
// for what a large saves folder costs; with --large, the full catalogue and
// one saved game of 255 characters, each with a full equipment list and
// half the saints and formulae, for what the JSON of a large save costs.
// Every name here is made up.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup_history.h"
#include "data/edit_buffers.h"
#include "fixtures/fixtures.h"
#include "platform/cp437.h"

namespace {

// A small fixed generator, so that the demo files are the same every time.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  // Returns 0 to below - 1; below must be positive, since it is a divisor. The unsigned state
  // wraps at 2^32, which is well defined, and the upper 16 bits are used because the low bits of
  // such a generator repeat after short periods. From state 1412 the next state is 3364213523, its
  // upper half 51333, and next(255) returns 51333 % 255 = 78.
  int next(int below) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(below));
  }

 private:
  // Every draw moves this on, so adding, removing or reordering one changes all the data generated
  // after it.
  std::uint32_t state_;
};

// An item's position here is the code that equipment rows store, so reordering the list changes
// what the saved games refer to.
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

// Characters store saints by position in this list. Longer catalogues append to it, so these
// positions keep their names there.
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

// Taken in turn by character number rather than drawn, so twelve characters in a row have
// different first names.
const std::vector<std::string> first_names = {"Wendel", "Agnes",  "Ruprecht", "Marga",  "Tilmann", "Oda",
                                              "Konrad", "Hedwig", "Gerlach",  "Ysolde", "Anselm",  "Brunhild"};
// One name has a letter outside ASCII, which is why full names are converted before they are
// stored.
const std::vector<std::string> family_names = {"Haselbach",  "von Dornfeld", "Eisenhart", "Mooswald",
                                               "Krähenfels", "Lindqvist",    "Tannberg",  "Auwald"};
const std::vector<std::string> nicknames = {"Red", "Owl", "Nails", "Ferret", "Quill", "Hob", "Mossy", "Pike"};

// Builds one character from the shared generator; `number` settles only the first name. The count
// of draws varies with the equipment, so each character also depends on all those generated before
// it.
fixtures::CharacterFixture demo_character(Noise& noise, int number) {
  fixtures::CharacterFixture character;
  // Adding 1 to a draw of 0 to 254 gives 1 to 255, so none of these bytes is zero.
  for (auto& byte : character.raw) byte = static_cast<std::uint8_t>(1 + noise.next(255));
  // The game keeps its texts in code page 437.
  character.name = platform::utf8_to_cp437(
      first_names[static_cast<std::size_t>(number) % first_names.size()] + " " +
      family_names[static_cast<std::size_t>(noise.next(static_cast<int>(family_names.size())))]);
  character.nickname = nicknames[static_cast<std::size_t>(noise.next(static_cast<int>(nicknames.size())))];
  character.age = 17 + noise.next(40);
  // Scores 0 to 6 pair with 7 to 13. The upper one is drawn first, 10 to 20, and the lower is 0 to
  // 3 less, so it never exceeds its partner: for k = 2, a 14 in scores[9] and a draw of 3 put 11
  // in scores[2].
  for (int k = 0; k < 7; ++k) {
    character.scores[static_cast<std::size_t>(k + 7)] = 10 + noise.next(11);
    character.scores[static_cast<std::size_t>(k)] = character.scores[static_cast<std::size_t>(k + 7)] - noise.next(4);
  }
  for (int k = 14; k < 33; ++k) character.scores[static_cast<std::size_t>(k)] = noise.next(60);
  // One draw for each saint, taken or not, with a chance of one in four. The numbers come out
  // ascending and without duplicates.
  for (int saint = 0; saint < static_cast<int>(demo_saints.size()); ++saint) {
    if (noise.next(4) == 0) character.saints.push_back(saint);
  }
  for (int formula = 0; formula < static_cast<int>(demo_formulae.size()); ++formula) {
    if (noise.next(3) == 0) character.formulae.push_back(formula);
  }
  // Gives 2 to 10 rows; the same item may turn up in several of them.
  const int items = 2 + noise.next(9);
  for (int i = 0; i < items; ++i) {
    const int code = noise.next(static_cast<int>(demo_items.size()));
    const fixtures::ItemType& type = demo_items[static_cast<std::size_t>(code)];
    // Two values are copied from the catalogue entry, so that the row agrees with its item type.
    // The two draws keep their order because a braced list is evaluated from left to right; the
    // arguments of an ordinary call have no such order.
    character.equipment.push_back({code, type.extra, 1 + noise.next(99), 1 + noise.next(20), type.wt});
  }
  return character;
}

// The file name is an owned string because the larger sets replace it in their copies. The other
// two texts are only pointers and must outlive the game; here they are string literals.
struct DemoGame {
  std::string file_name;
  const char* game_name;
  const char* note;
  int characters;
  std::vector<int> party_slots;
};

// character_number is shared by all games of a run, so first names carry on from one file to the
// next: the first demo game uses numbers 0 and 1, the second starts at 2.
fixtures::SavedGameFixture demo_game(const DemoGame& demo, Noise& noise, int& character_number) {
  fixtures::SavedGameFixture game;
  for (auto& byte : game.raw_header) byte = static_cast<std::uint8_t>(1 + noise.next(255));
  game.game_name = demo.game_name;
  game.save_note = demo.note;
  // A day of 1 to 28 exists in every month, and the number after it counts from 0 to 11. The casts
  // are needed because a braced list refuses to narrow an int.
  game.save_date = {static_cast<std::int16_t>(1 + noise.next(28)), static_cast<std::int16_t>(noise.next(12)), 1412,
                    static_cast<std::int16_t>(noise.next(24))};
  // The largest draw is 4999, well within 16 bits.
  game.party_values = {static_cast<std::int16_t>(noise.next(900)), static_cast<std::int16_t>(noise.next(20)),
                       static_cast<std::int16_t>(noise.next(12)),  static_cast<std::int16_t>(noise.next(5000)),
                       static_cast<std::int16_t>(noise.next(300)), static_cast<std::int16_t>(noise.next(40))};
  game.party_slots = demo.party_slots;
  game.party_entry_first_byte = static_cast<std::uint8_t>(1 + noise.next(200));
  for (int i = 0; i < demo.characters; ++i) game.characters.push_back(demo_character(noise, character_number++));
  return game;
}


// The first three size the catalogue and also bound the numbers that large_character draws, so
// every number drawn has an entry. The game count fits the two decimal digits that full_games puts
// in a file name.
constexpr int full_item_count = 255, full_saint_count = 136, full_formula_count = 66, full_game_count = 100;

// The demo's names first, then numbered ones up to count.
std::vector<fixtures::ItemType> filled_items(int count) {
  // A count below the size of the demo list cuts nothing off: the whole list comes back.
  std::vector<fixtures::ItemType> items = demo_items;
  for (int i = static_cast<int>(items.size()); i < count; ++i) {
    // The demo list has 32 items, so the first one added is "Trade Good 32" with 32 % 9 = 5, 1 +
    // 32 % 12 = 9 and 20 + 32 % 50 = 52.
    items.push_back({"Trade Good " + std::to_string(i), i % 9, 1 + i % 12, 20 + i % 50});
  }
  return items;
}

// The number in an added name is its position in the list: after the 30 demo saints comes "St.
// Minor 30" at index 30.
std::vector<std::string> filled_names(const std::vector<std::string>& names, const std::string& stem, int count) {
  std::vector<std::string> filled = names;
  for (int i = static_cast<int>(filled.size()); i < count; ++i) filled.push_back(stem + std::to_string(i));
  return filled;
}

// The characters after GHSAVE, in ascending byte order: digits, capitals,
// then bytes above ASCII, which DOS names may hold too. A hundred of them,
// so that two give 10,000 names of 12 characters.
constexpr std::string_view name_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// 36 of the hundred come from name_digits, the other 64 are the bytes 0x80 to 0xBF.
constexpr int name_base = 100;
constexpr int most_games = name_base * name_base;

// Takes 0 to 99: 35 gives Z, 36 gives 0x80 and 99 gives 0x80 + 99 - 36 = 0xBF.
char name_digit(int value) {
  return value < static_cast<int>(name_digits.size())
             ? name_digits[static_cast<std::size_t>(value)]
             : static_cast<char>(0x80 + value - static_cast<int>(name_digits.size()));
}

// A character of the large save: every equipment row filled from the full
// catalogue, and about half the saints and formulae known.
fixtures::CharacterFixture large_character(Noise& noise, int number) {
  // Name, age and scores stay as drawn here. The three lists are emptied below before they are
  // refilled, or the demo's entries would remain in front of the new ones.
  fixtures::CharacterFixture character = demo_character(noise, number);
  character.saints.clear();
  for (int saint = 0; saint < full_saint_count; ++saint) {
    if (noise.next(2) == 0) character.saints.push_back(saint);
  }
  character.formulae.clear();
  for (int formula = 0; formula < full_formula_count; ++formula) {
    if (noise.next(2) == 0) character.formulae.push_back(formula);
  }
  // Uses no draws, so it is the same list that main writes to the catalogue for --large, and the
  // codes below point at the same items in both.
  const std::vector<fixtures::ItemType> items = filled_items(full_item_count);
  character.equipment.clear();
  for (int row = 0; row < data::equipment_row_count; ++row) {
    const int code = noise.next(full_item_count);
    const fixtures::ItemType& type = items[static_cast<std::size_t>(code)];
    character.equipment.push_back({code, type.extra, 1 + noise.next(99), 1 + noise.next(20), type.wt});
  }
  return character;
}

constexpr int large_character_count = 255;

// Asks demo_game for a game without characters and adds the large ones itself. The five party
// slots are therefore set before the characters numbered 0 to 4 exist.
fixtures::SavedGameFixture large_game(Noise& noise) {
  int character_number = 0;
  fixtures::SavedGameFixture game =
      demo_game({"GHSAVE01.SAV", "The Great Muster", "Every hall of the abbey full", 0, {0, 1, 2, 3, 4}}, noise,
                character_number);
  for (int i = 0; i < large_character_count; ++i) game.characters.push_back(large_character(noise, i));
  return game;
}

struct Options {
  bool full = false;
  bool large = false;
  // Zero can mean "not given" because parse refuses --games 0.
  bool history = false;
  // Saved games to write beside the demo catalogue; none for the demo's own.
  int games = 0;
  std::filesystem::path directory;
};

// Accepts at most one mode, followed by the directory. A mode is recognised only with its exact
// argument count, and `next` is then the index of the directory. With two modes, or an unknown
// word before the directory, `next` stays 1, the final count does not match and nothing is
// returned.
std::optional<Options> parse(int argc, char** argv) {
  Options options;
  int next = 1;
  if (argc == 3 && std::string_view(argv[1]) == "--full") {
    options.full = true;
    next = 2;
  } else if (argc == 3 && std::string_view(argv[1]) == "--large") {
    options.large = true;
    next = 2;
  } else if (argc == 3 && std::string_view(argv[1]) == "--history") {
    options.history = true;
    next = 2;
  } else if (argc == 4 && std::string_view(argv[1]) == "--games") {
    const std::string_view count = argv[2];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), options.games);
    // The whole argument must be a number: "12x" stops before its end, and a value too large for
    // an int reports an error. The upper limit keeps both name digits below 100 in many_games.
    if (error != std::errc{} || end != count.data() + count.size() || options.games < 1 || options.games > most_games) {
      return std::nullopt;
    }
    next = 3;
  }
  if (argc != next + 1) return std::nullopt;
  options.directory = argv[next];
  return options;
}

// Each party slot is below its game's character count. main looks for GHSAVE03.SAV by this exact
// spelling when it writes the history.
const std::vector<DemoGame> demo_games = {
    {"GHSAVE01.SAV", "The Lone Pilgrim", "Left Ashby at dawn, heading for the fells", 2, {0}},
    {"GHSAVE02.SAV", "Three at Dunmere", "Camped below the old mill", 4, {2, 0, 3}},
    {"GHSAVE03.SAV", "The Full Company", "Inside the abbey gate, waiting for the prior", 7, {6, 1, 4, 0, 2}},
    {"ghsave04.sav", "Lower Case Road", "Saved under a lower-case file name", 3, {1, 2}},
};

// GHSAVE00.SAV to GHSAVE99.SAV, the demo's four games over and over.
std::vector<DemoGame> full_games() {
  std::vector<DemoGame> games;
  for (int i = 0; i < full_game_count; ++i) {
    DemoGame game = demo_games[static_cast<std::size_t>(i) % demo_games.size()];
    // Game 42 becomes GHSAVE42.SAV with the contents of demo game 42 % 4 = 2. The braces build a
    // string from two characters, and the casts are needed because adding to '0' gives an int. The
    // lower-case demo name is replaced too.
    game.file_name = "GHSAVE" + std::string{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)} + ".SAV";
    games.push_back(game);
  }
  return games;
}

// The backups of `game`, newest first, as runs that each changed the party's
// money, a character's age and score and an item's quantity leave them.
void write_history(const std::string& game_path, fixtures::SavedGameFixture game) {
  // Read once, so that the backups lie exactly one hour apart however long the writing takes.
  const auto now = std::filesystem::file_time_type::clock::now();
  for (int run = 0; run < data::kept_backups; ++run) {
    // `game` is a copy that is carried from run to run, so the changes add up: the newest backup
    // has 7 florins fewer than the saved game, the next 14.
    game.party_values.florins = static_cast<std::int16_t>(game.party_values.florins - 7);
    // Goes round the characters: with seven of them, run 7 is back at the first. The game must
    // have at least one, or this divides by zero.
    fixtures::CharacterFixture& character = game.characters[static_cast<std::size_t>(run) % game.characters.size()];
    character.age -= 1;
    character.scores[0] = std::max(0, character.scores[0] - 1);
    if (!character.equipment.empty()) character.equipment[0].quantity = 1 + run;
    const std::string backup = data::numbered_backup_path(game_path, run);
    fixtures::write_file(backup, fixtures::saved_game_bytes(game));
    // Must come after the write, which would set the time to the present. Run 0 gets an age of one
    // hour, run 1 of two.
    std::filesystem::last_write_time(backup, now - std::chrono::hours(run + 1));
  }
}

// GHSAVE followed by two name digits, the demo's four games over and over.
std::vector<DemoGame> many_games(int count) {
  std::vector<DemoGame> games;
  for (int i = 0; i < count; ++i) {
    DemoGame game = demo_games[static_cast<std::size_t>(i) % demo_games.size()];
    // Game 1234 splits into 12 and 34, the digits C and Y, and becomes GHSAVECY.SAV.
    game.file_name = "GHSAVE" + std::string{name_digit(i / name_base), name_digit(i % name_base)} + ".SAV";
    games.push_back(game);
  }
  return games;
}

// With --history the demo's own games are used. --large does not come through here, since main
// finishes that case earlier.
std::vector<DemoGame> games_of(const Options& options) {
  if (options.full) return full_games();
  if (options.games > 0) return many_games(options.games);
  return demo_games;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when an exception ends the work and 0 on success. Files written
// before an exception stay on disk.
int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--full | --large | --history | --games N] DIRECTORY\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path& directory = options->directory;
    // Makes the chosen directory too when it is missing, and accepts one that exists. Other files
    // already in it are left there.
    std::filesystem::create_directories(directory / "SAVES");
    // The saved games hold positions in these lists, so the large save needs the filled lists: its
    // item codes go up to 254, past the demo's 32 items.
    const fixtures::CatalogueFixture catalogue =
        options->full || options->large
            ? fixtures::CatalogueFixture{.items = filled_items(full_item_count),
                                         .saints = filled_names(demo_saints, "St. Minor ", full_saint_count),
                                         .formulae = filled_names(demo_formulae, "Formula No. ", full_formula_count)}
            : fixtures::CatalogueFixture{.items = demo_items, .saints = demo_saints, .formulae = demo_formulae};
    fixtures::write_file((directory / "GRIMHOLT.LST").string(), fixtures::catalogue_bytes(catalogue));

    // One generator with a fixed seed serves the whole run, and file names take no draws. The
    // first four games of --full therefore have the same contents as the demo's four.
    Noise noise(1412);
    if (options->large) {
      fixtures::write_file((directory / "SAVES" / "GHSAVE01.SAV").string(),
                           fixtures::saved_game_bytes(large_game(noise)));
      return 0;
    }
    int character_number = 0;
    for (const DemoGame& demo : games_of(*options)) {
      const fixtures::SavedGameFixture game = demo_game(demo, noise, character_number);
      const std::string path = (directory / "SAVES" / demo.file_name).string();
      fixtures::write_file(path, fixtures::saved_game_bytes(game));
      // Runs after the game itself is written and passes on the same path, from which the names of
      // the backups are made.
      if (options->history && demo.file_name == "GHSAVE03.SAV") write_history(path, game);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
