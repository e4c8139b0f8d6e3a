// The import of JSON into a saved game, on any text: it never crashes; a
// refused import writes no byte; an accepted one, exported again, gives back
// every value the JSON stated (names in code page 437, numbers, items and
// their quantities and qualities, saints and formulae, the bytes no field
// interprets), and importing that export changes nothing more.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "data/backups.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "data/game_write.h"
#include "data/save_json.h"
#include "data/saved_game.h"
#include "fixtures/fixtures.h"
#include "fixtures/fuzz_games.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"
#include "property.h"
#include "scratch.h"

using data::Json;
using fuzz::require;

namespace {

// Built on the first call and kept for the whole run, so every input starts from the same bytes.
// The same reference is written to the scratch file and later compared with it, so nothing may
// change it.
const fixtures::Bytes& game_bytes() {
  static const fixtures::Bytes bytes = fixtures::saved_game_bytes(fixtures::import_fuzz_game());
  return bytes;
}

// Serves both before the import and after it, so the same requirement that the party list reads
// also proves that an accepted import left a sound game. The party is read first because
// decode_save takes it along with the bytes, which are moved in rather than copied.
data::DecodedSave decoded(platform::BinaryFile& file) {
  const auto party = data::read_party_list(file, "GHSAVE1.SAV");
  require(party.has_value(), "the game stays a sound saved game");
  std::vector<std::uint8_t> bytes(file.size());
  require(file.read_whole_at(0, bytes).done(), "the game reads whole");
  return data::decode_save(std::move(bytes), party.value(), fixtures::import_fuzz_catalogue());
}

// A text as the file holds it: code page 437 without trailing blanks.
std::string stored_text(const Json& json) {
  // Both sides of a comparison go through this, so "Anna  " in the JSON equals "Anna" in the
  // export. get throws on a value that is no string, so callers pass only strings.
  return std::string(platform::without_trailing_blanks(platform::utf8_to_cp437(json.get<std::string>())));
}

// Equal whatever the order of the keys.
bool same(const Json& a, const Json& b) { return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump()); }

// An empty text counts as blank too, since find_first_not_of then finds nothing and gives npos.
bool blank_item(const Json& row) { return stored_text(row["item"]).find_first_not_of(" \t\n") == std::string::npos; }

// Checks both directions: each given entry must be among the exported ones, and the export may not
// be longer than what was given.
void require_known_kept(const Json& given, const Json& exported) {
  std::set<long long> numbers;
  std::set<std::string> names;
  for (const Json& entry : exported) {
    numbers.insert(entry["number"].get<long long>());
    // A name that is not a string is left out, as stored_text would throw on it; the entry can
    // still be found by its number.
    if (entry["name"].is_string()) names.insert(stored_text(entry["name"]));
  }
  // Counts entries as written, repeats included. Given the numbers 3, 3 and 5, stated is 3 while
  // an export of 3 and 5 has size 2, which is why the last check is <= and not ==.
  std::size_t stated = 0;
  for (const Json& entry : given) {
    ++stated;
    // An entry with both keys is judged by its number alone.
    if (entry.contains("number")) {
      require(numbers.contains(entry["number"].get<long long>()), "a saint or formula given by number is known");
    } else {
      require(names.contains(stored_text(entry["name"])), "a saint or formula given by name is known");
    }
  }
  require(exported.size() <= stated, "no saint or formula is known that was not given");
}

// The lookups on const JSON need their keys to exist, so call this only with JSON that plan_import
// accepted.
void require_character_kept(const Json& given, const Json& exported) {
  for (const char* text : {"name", "nickname"}) {
    require(stored_text(given[text]) == stored_text(exported[text]), "the texts come back");
  }
  require(given["age"] == exported["age"], "the age comes back");
  for (const char* group : {"current", "maximum", "skills"}) {
    // Walks the export's names, so a score the save holds but the JSON gave differently is
    // noticed.
    for (const auto& [name, value] : exported[group].items()) {
      require(given[group][name] == value, "the scores come back");
    }
  }
  // Points into given, which outlives the list, and keeps the order of the rows that are not
  // blank. Rows "Sword", "", "Bow" leave two pointers, and "Bow" is then compared with exported
  // row 1.
  std::vector<const Json*> rows;
  for (const Json& row : given["equipment"]) {
    if (!blank_item(row)) rows.push_back(&row);
  }
  // Must come before the loop: require aborts on a mismatch, so index i is valid in both lists.
  require(rows.size() == exported["equipment"].size(), "every named row comes back, blank ones are dropped");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Json& row = exported["equipment"][i];
    require(stored_text((*rows[i])["item"]) == stored_text(row["item"]), "the items come back in order");
    require((*rows[i])["quantity"] == row["quantity"] && (*rows[i])["quality"] == row["quality"],
            "quantities and qualities come back");
  }
  require_known_kept(given["saints"], exported["saints"]);
  require_known_kept(given["formulae"], exported["formulae"]);
  require(same(given["other_bytes"], exported["other_bytes"]), "bytes no field interprets stay");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Written anew for each input, because an accepted import of an earlier one may have changed the
  // file.
  const std::string path = fuzz::write_scratch_file("GHSAVE1.SAV", game_bytes());
  const auto json = data::parse_json(text, "fuzz.json");
  if (!json) return 0;

  // Declared outside the block because the checks below need it, while the open file goes out of
  // scope before the bytes are read back by path.
  bool accepted = false;
  {
    auto opening = data::open_saved_game(path);
    require(opening.has_value(), "the scratch game opens");
    const data::DecodedSave before = decoded(opening.value());
    const auto plan = data::plan_import(before, json.value(), fixtures::import_fuzz_catalogue());
    accepted = plan.has_value();
    // An accepted plan may change nothing; then no write is made, and the checks below still run
    // on the untouched game.
    if (accepted && plan->changes_something()) {
      data::ProgramState state(data::game_paths_in(fuzz::scratch_directory().path()));
      state.backups = data::Backups(false);
      require(data::write_saved_game(state, opening.value(), path, "import", plan->batch).done(),
              "an accepted import is written");
    }
  }
  const fixtures::Bytes after = fixtures::read_file(path);
  // Covers JSON that parses but yields no plan; text that does not parse has already returned
  // above.
  if (!accepted) {
    require(after == game_bytes(), "a refused import writes no byte");
    return 0;
  }
  require(after.size() == game_bytes().size(), "an import never changes the length");

  auto opening = data::open_saved_game(path);
  require(opening.has_value(), "the scratch game opens again");
  // Decoded from the file opened again, so the export shows what reached the disk and not what the
  // plan intended.
  const data::DecodedSave written = decoded(opening.value());
  const Json exported = data::save_to_json(written, fixtures::import_fuzz_catalogue());
  const Json& given = json.value();
  for (const char* key : {"florins", "groschens", "pfennigs", "bank_notes", "fame", "stone_quality", "other_bytes"}) {
    require(same(given[key], exported[key]), "the header's values come back");
  }
  // Slots are counted from the export and matched by position, so character 0 of the JSON is held
  // against slot 0 of the save.
  for (std::size_t slot = 0; slot < exported["characters"].size(); ++slot) {
    require_character_kept(given["characters"][slot], exported["characters"][slot]);
  }
  // Only planned, not written: having no changes to make is the proof that export and import
  // agree.
  const auto again = data::plan_import(written, exported, fixtures::import_fuzz_catalogue());
  require(again.has_value() && !again->changes_something(), "the export of an import imports as it is");
  return 0;
}
