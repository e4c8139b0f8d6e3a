/*
 * Times two reads from disk: the scan of a folder of 100 saved games, and the read of one long
 * catalogue file. Each benchmark gets its path from a fixture function before the timed loop, so
 * writing the files is not measured. The fixture functions keep their folder and files in static
 * locals, filled on the first call and shared by later ones.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/catalogue.h"
#include "data/game_list.h"
#include "fixtures/fixtures.h"

namespace {

// The files are written once and shared by every run of a case.
const fixtures::TempDir& hundred_saved_games() {
  static const fixtures::TempDir directory;
  // Declared after directory because the initialiser writes into it; as a static it runs on the
  // first call only.
  static const bool written = [] {
    fixtures::SavedGameFixture game{.game_name = "Benchmark Pilgrims",
                                    .save_note = "Written for timing",
                                    .save_date = {1, 2, 1412, 9},
                                    .party_slots = {0, 1, 2, 3, 4},
                                    .characters = std::vector<fixtures::CharacterFixture>(5)};
    const fixtures::Bytes bytes = fixtures::saved_game_bytes(game);
    for (int i = 0; i < 100; ++i) {
      // Pads to two digits, so 7 gives GHSAVE07.SAV and 42 gives GHSAVE42.SAV.
      directory.write("GHSAVE" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".SAV", bytes);
    }
    return true;
  }();
  (void)written;
  return directory;
}

const std::string& full_catalogue() {
  static const fixtures::TempDir directory;
  static const std::string path = [] {
    fixtures::CatalogueFixture catalogue;
    // The last two numbers wrap: item 254 gets 14 and 56.
    for (int i = 0; i < 255; ++i) catalogue.items.push_back({"Item type " + std::to_string(i), i, i % 20, i % 99});
    for (int i = 0; i < 136; ++i) catalogue.saints.push_back("St. Benchmark " + std::to_string(i));
    for (int i = 0; i < 66; ++i) catalogue.formulae.push_back("Formula of Timing " + std::to_string(i));
    return directory.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }();
  return path;
}

void scan_hundred_saved_games(benchmark::State& state) {
  const std::string saves_dir = hundred_saved_games().path();
  for (auto _ : state) {
    const data::GameList list = data::list_saved_games(saves_dir, data::read_saves_folder(saves_dir));
    // A scan that missed games would still give a time, but not one for 100 games.
    if (list.game_count != 100) state.SkipWithError("the scan did not list 100 games");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(scan_hundred_saved_games)->Unit(benchmark::kMicrosecond);

void read_full_catalogue(benchmark::State& state) {
  const std::string& path = full_catalogue();
  for (auto _ : state) {
    const auto reading = data::read_catalogue(path);
    if (!reading || reading->catalogue.item_name_count != 255) state.SkipWithError("catalogue not read");
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(read_full_catalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
