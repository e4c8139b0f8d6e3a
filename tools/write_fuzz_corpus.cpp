// Writes the fuzz targets' seed corpus (tests/fuzz/corpus), or with --check
// says whether a directory holds exactly that corpus.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "data/save_json.h"
#include "fixtures/fixtures.h"
#include "fixtures/fuzz_games.h"
#include "fixtures/scan_input.h"
#include "platform/intent_journal.h"

namespace {

using fixtures::Bytes;
using Corpus = std::map<std::string, Bytes>;

// The view is made from a char pointer, so a literal passed here ends at its first NUL byte. A
// seed that must hold zeros has to be written as Bytes instead.
Bytes text_bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

using fixtures::game;
using fixtures::hero;
using fixtures::small_catalogue;

// A journal target's input: `head` as the file's first bytes, then the
// choices, read from the end: the shape, and the length of the head.
Bytes journal_input(const Bytes& head, const Bytes& choices, std::uint8_t shape) {
  // The length goes last in two bytes, low byte first: a head of 700 bytes (0x02BC) ends the input
  // with 0xBC, 0x02. Two bytes can state at most 65535, so a longer head would be recorded with
  // the wrong length.
  Bytes bytes = head;
  bytes.insert(bytes.end(), choices.begin(), choices.end());
  bytes.push_back(shape);
  bytes.push_back(static_cast<std::uint8_t>(head.size() & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(head.size() >> 8));
  return bytes;
}

// The edits follow the record with no length or separator between them, so the reader has to know
// where the record ends. With no edits the seed is just the record.
Bytes with_edits(const data::RecordBytes& record, const Bytes& edits) {
  Bytes bytes(record.begin(), record.end());
  bytes.insert(bytes.end(), edits.begin(), edits.end());
  return bytes;
}

// Builds the whole corpus in memory. Each key is a path relative to the corpus directory, the
// target's subdirectory first; write() creates files from these keys and check() compares them
// with the paths it finds, so renaming a key moves the seed.
Corpus seed_corpus() {
  Corpus corpus;
  corpus["catalogue/small"] = fixtures::catalogue_bytes(small_catalogue());
  corpus["catalogue/empty"] = fixtures::catalogue_bytes({});
  fixtures::CatalogueFixture cut = small_catalogue();
  cut.cut_to = 60;
  corpus["catalogue/ends_in_an_item"] = fixtures::catalogue_bytes(cut);
  fixtures::CatalogueFixture crowded;
  // Appended rather than `"S" + std::to_string(i)`, which GCC 12 at -O3
  // takes for an overlapping copy (a false -Wrestrict).
  for (int i = 0; i < 140; ++i) crowded.saints.push_back(std::string("S").append(std::to_string(i)));
  for (int i = 0; i < 70; ++i) crowded.formulae.push_back(std::string("F").append(std::to_string(i)));
  corpus["catalogue/more_than_the_room"] = fixtures::catalogue_bytes(crowded);

  corpus["saved_game/party_of_two"] = fixtures::saved_game_bytes(game(3, {2, 0}));
  corpus["saved_game/no_characters"] = fixtures::saved_game_bytes(game(0, {}));
  fixtures::SavedGameFixture too_large = game(2, {0, 1});
  // Only the stated size changes. The fixture was built with a party of two, so the count no
  // longer agrees with the rest of the file.
  too_large.party_size = 6;
  corpus["saved_game/party_too_large"] = fixtures::saved_game_bytes(too_large);
  fixtures::SavedGameFixture short_file = game(2, {0, 1});
  short_file.cut_to = 700;
  corpus["saved_game/records_missing"] = fixtures::saved_game_bytes(short_file);

  const data::RecordBytes record = fixtures::character_bytes(hero());
  corpus["character_codec/unchanged"] = with_edits(record, {});
  // Renames a row, blanks another, sets the numbers of a third, then a score, the name and a saint.
  corpus["character_codec/edits"] =
      with_edits(record, {0, 5, 4, 'R', 'o', 'p', 'e', 1, 0, 2, 9, 2,   0,   1,   0, 30, 0, 4,
                          0, 1, 0, 3,   0,   5,   200, 1, 4, 0, 3, 'B', 'o', ' ', 6, 0,  40});
  fixtures::CharacterFixture crowded_character = hero();
  // The count is overwritten without adding any rows to the fixture, so it claims more than hero()
  // supplied.
  crowded_character.equipment_count = 200;
  crowded_character.name = std::string(25, 'N');
  corpus["character_codec/count_beyond_the_room"] = with_edits(fixtures::character_bytes(crowded_character), {});

  using fixtures::ScanEntryKind;
  // One saved game serves many entries in both scans, so those entries differ only in name and
  // kind.
  const Bytes sound = fixtures::saved_game_bytes(game(1, {0}));
  // Two names differ only in case. Of the symlinks, GHSAVE5.SAV carries the name of the first
  // entry, while GHSAVE6.SAV carries its own name and so leads back to itself.
  corpus["directory_scan/mixed"] = fixtures::scan_input_bytes({
      {ScanEntryKind::file, "GHSAVE1.SAV", sound},
      {ScanEntryKind::file, "ghsave1.sav", sound},
      {ScanEntryKind::file, "GhSave2.sav", text_bytes("short")},
      {ScanEntryKind::directory, "GHSAVE3.SAV", {}},
      {ScanEntryKind::fifo, "GHSAVE4.SAV", {}},
      {ScanEntryKind::symlink, "GHSAVE5.SAV", text_bytes("GHSAVE1.SAV")},
      {ScanEntryKind::symlink, "GHSAVE6.SAV", text_bytes("GHSAVE6.SAV")},
      {ScanEntryKind::file, ".GHSAVE7.SAV", sound},
      {ScanEntryKind::file, "GHSAVE12345678.SAV", sound},
  });
  // The names cover a terminal escape sequence that clears the screen, a line break, bytes that
  // are not valid UTF-8, a missing number, path components that climb out of the directory, and
  // 255 characters, the usual limit for one file name.
  corpus["directory_scan/hostile_names"] = fixtures::scan_input_bytes({
      {ScanEntryKind::file, "GHSAVE\x1b[2J.SAV", sound},
      {ScanEntryKind::file, "GHSAVE\n.SAV", sound},
      {ScanEntryKind::file, "GHSAVE\xe9\xff.SAV", sound},
      {ScanEntryKind::file, "GHSAVE.SAV", sound},
      {ScanEntryKind::file, "..", sound},
      {ScanEntryKind::file, "a/../GHSAVE1.SAV", sound},
      {ScanEntryKind::file, std::string(255, 'G'), sound},
  });

  // Read by FuzzedDataProvider: choices from the end, bytes from the front.
  corpus["safe_write/two_records_killed"] = Bytes{0x10, 0x20, 0x30, 0, 1, 0, 1, 0x5A, 0, 0x7C, 2, 0, 1, 3};
  corpus["safe_write/random_run_failing"] = Bytes{0xFF, 0x01, 0x33, 0x44, 0x12, 2, 0x80, 0x90, 1, 4, 2, 1, 5};
  corpus["safe_write/random_journal"] = text_bytes("GHJRNL02 not a journal at all, only its tag");

  // In each change the two byte strings have equal lengths, 2 and 554. The second change ends
  // exactly at the 947 given before the list: 393 + 554 = 947.
  const Bytes journal = platform::encode_journal(
      {"GHSAVE1.SAV", 1, 2, 947, {{112, {0x10, 0x27}, {0x64, 0}}, {393, Bytes(554, 0), Bytes(554, 'A')}}});
  // The head is empty, so the stated length is 0 and the encoded journal itself takes the place of
  // the choices.
  corpus["journal/decoded"] = journal_input({}, journal, 0);
  const Bytes save = fixtures::saved_game_bytes(game(2, {0, 1}));
  corpus["journal/batch_cut_short"] = journal_input(save, {0x07, 0x30, 0x01, 0x10, 0x9A, 0x02, 0x41, 0x02}, 1);
  // Same head and choice bytes as the batch above, except for one more byte in front and a
  // different shape.
  corpus["journal/tampered"] = journal_input(save, {0x03, 0x07, 0x30, 0x01, 0x10, 0x9A, 0x02, 0x41, 0x02}, 2);

  corpus["cp437/ascii"] = text_bytes("Aldric Fenwick, 31 winters");
  // 0x7F and 0x01 are control codes in ASCII but have glyphs in code page 437.
  corpus["cp437/box_and_accents"] = text_bytes("\xc9\xcd\xbb\xba\xb0 \x82\x8a\x94\x81\xe1\x7f\x01");
  // Starts with valid sequences of two, three and four bytes, then breaks off a two-byte and a
  // three-byte sequence early, and ends with 0xFF and a stray continuation byte.
  corpus["cp437/utf8"] =
      text_bytes("\xc3\xa9t\xc3\xa9 \xe2\x95\x94\xe2\x95\x90 \xf0\x9f\x98\x80 \xc3 \xe2\x95 \xff\x80");
  const Bytes import_json = fixtures::import_fuzz_json(fixtures::import_fuzz_game());
  corpus["save_import/unchanged"] = import_json;
  // The edits go through a parsed copy, so the unchanged seed keeps its bytes. They rely on the
  // game having at least three characters, the first with two or more equipment rows.
  auto edited = data::Json::parse(import_json);
  edited["florins"] = 7;
  edited["characters"][0]["name"] = "Brede";
  edited["characters"][0]["equipment"][1]["quantity"] = 9;
  edited["characters"][1]["saints"].push_back({{"name", "Saint Ulm"}});
  edited["characters"][2]["equipment"].push_back(
      {{"code", 0}, {"item", "Rope"}, {"quantity", 1}, {"quality", 30}, {"extra", 0}, {"wt", 0}});
  corpus["save_import/edited"] = text_bytes(data::json_text(edited));
  return corpus;
}

int write(const std::filesystem::path& directory, const Corpus& corpus) {
  for (const auto& [name, bytes] : corpus) {
    // Keys contain a subdirectory, so cp437/ascii needs cp437 to exist before the file is written.
    // A directory that is already there is not an error.
    std::filesystem::create_directories((directory / name).parent_path());
    fixtures::write_file((directory / name).string(), bytes);
  }
  return 0;
}

// Compares both ways: the first loop finds seeds that are missing or differ, the second finds
// files the corpus does not name. It carries on after a difference, so one run reports them all.
int check(const std::filesystem::path& directory, const Corpus& corpus) {
  int differences = 0;
  for (const auto& [name, bytes] : corpus) {
    const std::filesystem::path path = directory / name;
    // Tested before reading, so a missing path or a directory under a seed's name is reported as
    // missing and never opened.
    if (!std::filesystem::is_regular_file(path)) {
      std::fprintf(stderr, "missing: %s\n", path.c_str());
      ++differences;
    } else if (fixtures::read_file(path.string()) != bytes) {
      std::fprintf(stderr, "differs: %s\n", path.c_str());
      ++differences;
    }
  }
  // Throws if the directory does not exist. By then each seed has been reported missing, and
  // main() turns the exception into status 1.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    // Strips the directory from the front, so corpus/cp437/ascii becomes cp437/ascii, the form the
    // keys have.
    if (!corpus.contains(entry.path().lexically_relative(directory).string())) {
      std::fprintf(stderr, "not written by the fixture writer: %s\n", entry.path().c_str());
      ++differences;
    }
  }
  if (differences > 0) std::fprintf(stderr, "run write-fuzz-corpus %s to bring it up to date\n", directory.c_str());
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The argument count is tested first, so argv[1] is read only when it is present. Three
  // arguments with any other first word fall through to the usage message.
  const bool checking = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !checking) {
    std::fprintf(stderr, "usage: %s [--check] DIRECTORY\n", argv[0]);
    return 2;
  }
  // Building the corpus is inside the try as well, so a standard exception from a fixture also
  // ends in a message and status 1. Status 2 is kept for wrong arguments.
  try {
    const Corpus corpus = seed_corpus();
    return checking ? check(argv[2], corpus) : write(argv[1], corpus);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
