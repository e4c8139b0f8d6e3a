/*
 * Drives the editor's commands --export, --import and --diff against a temporary game directory
 * and checks their output, messages, exit status and the bytes left on disk. An import test
 * exports the save as JSON, edits it as a script would, imports it and compares the save with what
 * the fixture writer makes of the same values. A refused import must leave the save as it was. The
 * member `game` describes the save the constructor wrote, so a test that alters it has to write
 * the file again before a command can see the change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "data/json_checks.h"
#include "data/save_json.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"
#include "platform/sha256.h"
#include "shell/command_run.h"
#include "support/case_names.h"

namespace {

using data::Json;

// Anna has an item, a saint and a score, Bert little more than a name and an age. Tests can thus
// change or remove things in slot 0 and add them in slot 1.
fixtures::SavedGameFixture two_characters() {
  fixtures::SavedGameFixture game;
  game.game_name = "Hollow Crown";
  game.party_values = {.florins = 100, .groschens = 5, .pfennigs = 3, .fame = 40, .bank_notes = 2,
                       .stone_quality = 7};
  // Slots count from 0, so the party is Bert alone; the export shows this as party_list [1].
  game.party_slots = {1};
  fixtures::CharacterFixture anna{.name = "Anna", .nickname = "Ann", .age = 20};
  // Index 1 is the current Str, which the export shows under "current". The maximum of Str has
  // index 8, as the cases of --diff show.
  anna.scores[1] = 11;
  // Saints count from 0 as well: 1 is "St. Beta".
  anna.saints = {1};
  // Code 0 is "Rope" in the fixture's catalogue. Extra 3 and Wt 2 are the catalogue's values,
  // while the quality of 50 differs from its 60, as that of a used item may.
  anna.equipment = {{.code = 0, .extra = 3, .quality = 50, .quantity = 11, .wt = 2}};
  game.characters = {anna, {.name = "Bert", .age = 30}};
  return game;
}

// A game directory with a catalogue and GHSAVE1.SAV.
class SaveCommands : public testing::Test {
 protected:
  // The body runs after all members are initialised, so `game` and `catalogue`, declared further
  // down, are ready. SAVES has to exist before the saved game can be written into it.
  SaveCommands() {
    dir.make_directory("SAVES");
    write_game(game);
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  // Writes the given fixture without storing it in `game`; a test that compares with `game` later
  // has to keep the two in step.
  void write_game(const fixtures::SavedGameFixture& fixture) {
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(fixture));
  }
  std::string save_path() const { return dir.path() + "SAVES/GHSAVE1.SAV"; }
  // The backup has the save's name with the extension BAK and lies beside it. There is none until
  // a command has changed the save.
  std::string backup() const { return dir.path() + "SAVES/GHSAVE1.BAK"; }

  // Runs the real command, so the JSON carries the fingerprint of the file as it is at this
  // moment. Any later change of the file makes this JSON stale for import().
  Json exported() {
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--export", "GHSAVE1.SAV"});
    EXPECT_EQ(output.status, 0) << output.err;
    // Parsing throws when the output is no JSON, so a failed export ends the test here, after the
    // message above has shown its error text.
    return Json::parse(output.out);
  }

  // FILE.json relative to where the program was started, as typed.
  shell::CommandOutput import_text(std::string_view json_text) {
    // Copied with its length, so NUL bytes inside the text reach the file; the tests of refused
    // texts need them.
    const std::string text(json_text);
    dir.write("edit.json", fixtures::Bytes(text.begin(), text.end()));
    return shell_tests::run_command_line(dir.path(), {"--import", "GHSAVE1.SAV", "edit.json"});
  }
  // Takes the path of an edited export: the value is turned into text, written to edit.json and
  // read back by the command.
  shell::CommandOutput import(const Json& json) { return import_text(data::json_text(json)); }

  fixtures::TempDir dir;
  // The model of GHSAVE1.SAV. Tests build the expected bytes from it or from an altered copy.
  fixtures::SavedGameFixture game = two_characters();
  // The place in the list is an item's code, so Rope is 0 and Lantern 1. The numbers are extra, Wt
  // and quality: a new Lantern gets extra 1 and Wt 4, and its quality is 45.
  fixtures::CatalogueFixture catalogue{.items = {{"Rope", 3, 2, 60}, {"Lantern", 1, 4, 45}},
                                       .saints = {"St. Alpha", "St. Beta"},
                                       .formulae = {"Sleep", "Fire"}};
};

TEST_F(SaveCommands, ExportNamesTheFieldsInAFixedOrder) {
  const Json json = exported();
  std::vector<std::string> keys;
  // Collects the keys in the order in which the value holds them. The expected list is not
  // alphabetical, so the test also needs Json to keep the order of the text; nlohmann's default
  // type would sort the keys.
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"game_name", "save_note", "save_date", "florins", "groschens", "pfennigs",
                                            "bank_notes", "fame", "stone_quality", "party_size", "character_count",
                                            "party_list", "other_bytes", "characters", "bytes_after_records",
                                            "file_sha256"}));
  EXPECT_EQ(json["game_name"], "Hollow Crown");
  EXPECT_EQ(json["florins"], 100);
  const Json& anna = json["characters"][0];
  EXPECT_EQ(anna["name"], "Anna");
  EXPECT_EQ(anna["current"]["Str"], 11);
  EXPECT_EQ(anna["equipment"][0],
            Json::parse(R"({"code": 0, "item": "Rope", "quantity": 11, "quality": 50, "extra": 3, "wt": 2})"));
  EXPECT_EQ(anna["saints"], Json::parse(R"([{"number": 1, "name": "St. Beta"}])"));
  // The fingerprint of the file's bytes.
  EXPECT_EQ(json["file_sha256"], platform::sha256_hex(fixtures::saved_game_bytes(game)));
}

// An export carries the fingerprint of the file it came from: imported again
// after the file changed (by the import itself here), it is refused and
// nothing is written; without the fingerprint, as written by hand, the same
// JSON is held against the file field by field, as ever.
TEST_F(SaveCommands, AnExportOfTheFileAsItWasBeforeAChangeIsRefused) {
  // This value is used for all three imports and keeps its first fingerprint until that is erased
  // below.
  Json json = exported();
  json["characters"][0]["age"] = 21;
  ASSERT_EQ(import(json).status, 0);
  const fixtures::Bytes after_first = fixtures::read_file(save_path());
  // Makes sure that the first import did change the file; otherwise the old fingerprint would
  // still match and the refusal below would prove nothing.
  ASSERT_NE(after_first, fixtures::saved_game_bytes(game));

  // Gives the second import something to write, so that it cannot end with "nothing to change".
  json["characters"][1]["age"] = 31;
  const shell::CommandOutput again = import(json);
  EXPECT_EQ(again.status, shell::kExitRefused);
  EXPECT_EQ(again.err, "GHSAVE1.SAV has changed since this export - export it again.\n");
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(fixtures::read_file(save_path()), after_first);

  // Anna's age of 21 is in the file already, so without the fingerprint only Bert's 31 differs.
  // That is why the import below reports one record.
  json.erase("file_sha256");
  const shell::CommandOutput by_hand = import(json);
  EXPECT_EQ(by_hand.status, 0) << by_hand.err;
  EXPECT_EQ(by_hand.out, "GHSAVE1.SAV: 1 record written\n");
}

TEST_F(SaveCommands, ExportToAFileLeavesStandardOutputEmptyAndRefusesTheGamesOwnFiles) {
  const shell::CommandOutput to_file = shell_tests::run_command_line(dir.path(), {"--export", "GHSAVE1.SAV", "-o", "out.json"});
  EXPECT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_EQ(to_file.out, "");
  // The file must hold the same value that the command prints when no -o is given.
  EXPECT_EQ(Json::parse(fixtures::read_file(dir.path() + "out.json")), exported());

  const fixtures::Bytes before = fixtures::read_file(save_path());
  // The target is the save that is being exported. The command has to refuse before it opens the
  // file for writing, as the unchanged bytes below show.
  const shell::CommandOutput over_the_save = shell_tests::run_command_line(dir.path(), {"--export", "GHSAVE1.SAV", "-o", save_path()});
  EXPECT_EQ(over_the_save.status, shell::kExitRefused);
  EXPECT_EQ(fixtures::read_file(save_path()), before);
}

// An export of another game's save, by a path into its SAVES folder, is
// made with that game; the files of the game the program started in are
// still not printed over, nor those of the other game.
TEST_F(SaveCommands, AnExportOfAnotherGamesSaveToAFileRefusesTheFilesOfBothGames) {
  dir.make_directory("other");
  dir.make_directory("other/SAVES");
  dir.write("other/GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  dir.write("other/SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
  const std::string other = dir.path() + "other/SAVES/GHSAVE1.SAV";
  const fixtures::Bytes catalogue_before = fixtures::read_file(dir.path() + "GRIMHOLT.LST");
  const fixtures::Bytes save_before = fixtures::read_file(save_path());
  // For each of the two games: its catalogue, its save and a new name in its SAVES folder.
  // out.json exists in neither folder, so the refusal must go by the place and not only by files
  // that are already there.
  for (const std::string& kept : {dir.path() + "GRIMHOLT.LST", save_path(), dir.path() + "SAVES/out.json",
                                  dir.path() + "other/GRIMHOLT.LST", other, dir.path() + "other/SAVES/out.json"}) {
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--export", other, "-o", kept});
    EXPECT_EQ(output.status, shell::kExitRefused) << kept;
    // Only this part of the message is compared, for all six targets alike; a failure prints the
    // target and the full text.
    EXPECT_NE(output.err.find(" - not printed "), std::string::npos) << kept << ": " << output.err;
  }
  EXPECT_EQ(fixtures::read_file(dir.path() + "GRIMHOLT.LST"), catalogue_before);
  EXPECT_EQ(fixtures::read_file(save_path()), save_before);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "SAVES/out.json"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "other/SAVES/out.json"));
}

// Values equal to those in the file are no change, whatever else the JSON repeats. The import
// succeeds with status 0, and the missing backup shows that the step of saving was not even begun.
TEST_F(SaveCommands, AnUnchangedExportWritesNothingNotEvenABackup) {
  const shell::CommandOutput output = import(exported());
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.out, "GHSAVE1.SAV: nothing to change\n");
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(game));
  EXPECT_FALSE(std::filesystem::exists(backup()));
}

// The edit a jq script makes; the file then is what the fixture writer
// makes of the same values, and the backup holds the game as it was.
TEST_F(SaveCommands, AnEditChangesOnlyItsFieldsAfterABackup) {
  Json json = exported();
  json["characters"][0]["name"] = "Konrad Weber";
  json["characters"][0]["equipment"][0]["quantity"] = 14;
  // Only the name is given. The import finds the number in the catalogue, here 0.
  json["characters"][0]["saints"].push_back(Json::parse(R"({"name": "St. Alpha"})"));
  // 356 is 100 + 256, so the two numbers have the same lowest byte. Code that wrote or compared
  // one byte only would miss this change.
  json["florins"] = 356;
  const shell::CommandOutput output = import(json);
  EXPECT_EQ(output.status, 0) << output.err;
  // The three edits to Anna count as one record; the florins belong to the party values, which are
  // named separately.
  EXPECT_EQ(output.out, "GHSAVE1.SAV: 1 record and the party values written\n");

  fixtures::SavedGameFixture edited = game;
  edited.characters[0].name = "Konrad Weber";
  edited.characters[0].equipment[0].quantity = 14;
  // The JSON lists St. Beta before St. Alpha and the fixture has them the other way round. The
  // bytes must still agree, so the order of the list carries no meaning.
  edited.characters[0].saints = {0, 1};
  edited.party_values.florins = 356;
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(edited));
  // The backup is a copy of the whole file as it was before the import, not of the changed record
  // alone.
  EXPECT_EQ(fixtures::read_file(backup()), fixtures::saved_game_bytes(game));
}

// A new item takes its code, extra, Wt and quality from the catalogue as
// choosing it in the equipment editor does; a stored quality out of range
// stays while it is not changed.
TEST_F(SaveCommands, ANewItemFollowsTheCatalogueAndStoredValuesAreCheckedOnlyWhenChanged) {
  // A quality out of range that is already in the file. The import below does not touch it and
  // must neither refuse it nor correct it.
  game.characters[0].equipment[0].quality = 0;
  // The constructor wrote the save with the old quality, so it has to be written again.
  write_game(game);
  Json json = exported();
  // The code, extra and Wt given here do not fit a Lantern: 0 is the code of the Rope. The name
  // decides, and the import replaces them by the catalogue's 1, 1 and 4.
  json["characters"][0]["equipment"].push_back(
      Json::parse(R"({"code": 0, "item": "Lantern", "quantity": 2, "quality": 45, "extra": 0, "wt": 0})"));
  const shell::CommandOutput output = import(json);
  EXPECT_EQ(output.status, 0) << output.err;
  fixtures::SavedGameFixture edited = game;
  // Copied from `game`, `edited` still has the first item's quality of 0, so the comparison also
  // proves that this value survived.
  edited.characters[0].equipment.push_back({.code = 1, .extra = 1, .quality = 45, .quantity = 2, .wt = 4});
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(edited));
}

// One way to spoil an export, with the complaint it must cause.
struct Refusal {
  const char* name;
  // Changes the exported value in place before it is imported.
  std::function<void(Json&)> edit;
  // Without the line end, which the test adds.
  std::string message;
  // GoogleTest finds this function when it describes a parameter; the case's name is easier to
  // read than the bytes of the struct.
  friend void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }
};

// SaveCommands supplies the game directory, the interface supplies GetParam(). SaveCommands is a
// testing::Test already, so WithParamInterface is used and not TestWithParam.
class ImportRefusals : public SaveCommands, public testing::WithParamInterface<Refusal> {};

// One bad value refuses the whole import. The message is compared in full, standard output must be
// empty, the save must keep its bytes, and no backup may be left behind.
TEST_P(ImportRefusals, SayWhereAndWhyAndWriteNothing) {
  Json json = exported();
  GetParam().edit(json);
  const shell::CommandOutput output = import(json);
  EXPECT_EQ(output.status, shell::kExitRefused);
  EXPECT_EQ(output.err, GetParam().message + "\n");
  EXPECT_EQ(output.out, "");
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(game));
  EXPECT_FALSE(std::filesystem::exists(backup()));
}

// Returns a reference into the document, so an assignment through it changes the JSON that is
// imported.
Json& anna(Json& json) { return json["characters"][0]; }

// Messages about a field start with its path, where list places count from 0. Characters within a
// name count from 1: in "Anna " plus a snowman, the snowman is character 6. Limits are inclusive:
// groschens may be 19 but not 20, and a name of 25 characters is one too long for the room of 24.
// Some fields may only repeat what the file holds, such as the game's name, the slots and the
// number of records.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusals,
    testing::Values(
        Refusal{"WrongType", [](Json& j) { anna(j)["age"] = "old"; },
                "characters[0].age: a whole number is needed, not \"old\""},
        Refusal{"AgeOutOfRange", [](Json& j) { j["characters"][1]["age"] = 300; },
                "characters[1].age: 300 is more than 255"},
        Refusal{"OneGoodAndOneBadRecord",
                [](Json& j) {
                  // A valid change in the record before the bad one. The test expects unchanged
                  // bytes, so all records must be checked before the first is written.
                  anna(j)["age"] = 21;
                  j["characters"][1]["current"]["End"] = -1;
                },
                "characters[1].current.End: -1 is less than 0"},
        Refusal{"GroschensOutOfRange", [](Json& j) { j["groschens"] = 20; }, "groschens: 20 is more than 19"},
        Refusal{"UnknownItem", [](Json& j) { anna(j)["equipment"][0]["item"] = "Sky Hook"; },
                "characters[0].equipment[0].item: \"Sky Hook\" is not an item of the catalogue"},
        Refusal{"ItemInAnotherCase", [](Json& j) { anna(j)["equipment"][0]["item"] = "rope"; },
                "characters[0].equipment[0].item: \"rope\" is not an item of the catalogue"},
        Refusal{"QuantityZero", [](Json& j) { anna(j)["equipment"][0]["quantity"] = 0; },
                "characters[0].equipment[0].quantity: 0 is less than 1"},
        Refusal{"QualityTooHigh", [](Json& j) { anna(j)["equipment"][0]["quality"] = 100; },
                "characters[0].equipment[0].quality: 100 is more than 99"},
        Refusal{"WtOfAnUnchangedItem", [](Json& j) { anna(j)["equipment"][0]["wt"] = 9; },
                "characters[0].equipment[0].wt: 9 is not the item's 2; it changes only with the item"},
        Refusal{"UnknownSaint", [](Json& j) { anna(j)["saints"][0] = Json::parse(R"({"name": "St. Nobody"})"); },
                "characters[0].saints[0].name: \"St. Nobody\" is not a saint of the catalogue"},
        Refusal{"SaintNumberAndNameDisagree",
                [](Json& j) { anna(j)["saints"][0] = Json::parse(R"({"number": 0, "name": "St. Beta"})"); },
                "characters[0].saints[0].name: \"St. Beta\" is not saint 0 of the catalogue"},
        Refusal{"FormulaBeyondTheRoom", [](Json& j) { anna(j)["formulae"].push_back(Json::parse(R"({"number": 66})")); },
                "characters[0].formulae[0].number: 66 is more than 65"},
        Refusal{"NameTooLong", [](Json& j) { anna(j)["name"] = "Annabella Wilhelmina Rosa"; },
                "characters[0].name: 25 characters, room for 24"},
        Refusal{"NameWithoutCodePage437", [](Json& j) { anna(j)["name"] = "Anna \u2603"; },
                "characters[0].name: character 6 is none that the editor takes in code page 437"},
        Refusal{"UnknownKey", [](Json& j) { anna(j)["colour"] = 1; },
                "characters[0].colour: not a field of a saved game"},
        Refusal{"MissingKey", [](Json& j) { anna(j).erase("age"); }, "characters[0].age: missing"},
        Refusal{"CharacterCount", [](Json& j) { j["character_count"] = 3; },
                "character_count: 3 does not match the file's 2"},
        Refusal{"PartyList", [](Json& j) { j["party_list"] = Json::parse("[0]"); },
                "party_list: [0] does not match the file's [1]"},
        Refusal{"RecordsMissing", [](Json& j) { j["characters"].erase(1); },
                "characters: 1 records, the file holds 2"},
        Refusal{"RecordMoved", [](Json& j) { anna(j)["slot"] = 1; },
                "characters[0].slot: is not the record's place; records stay in their slots"},
        Refusal{"GameName", [](Json& j) { j["game_name"] = "Other"; },
                "game_name: differs from the file; the editor does not change it"},
        Refusal{"OtherBytesOfARecord", [](Json& j) { anna(j)["other_bytes"]["0"] = std::string(36, 'f'); },
                "characters[0].other_bytes: differs from the file; the editor does not change it"},
        Refusal{"FingerprintOfAnotherFile", [](Json& j) { j["file_sha256"] = std::string(64, '0'); },
                "GHSAVE1.SAV has changed since this export - export it again."},
        Refusal{"FingerprintNotAText", [](Json& j) { j["file_sha256"] = 7; },
                "file_sha256: the SHA-256 of the file is needed, not number"},
        Refusal{"NotAnObject", [](Json& j) { j = Json::array(); },
                "the saved game: an object is needed, not an array"}),
    test_support::NamedAfter<&Refusal::name>{});

TEST_F(SaveCommands, MalformedJsonIsRefusedWithItsLineAndColumn) {
  const shell::CommandOutput output =
      import_text("{\n  \"florins\": 1,\n  oops\n}\n");
  EXPECT_EQ(output.status, shell::kExitRefused);
  // rfind() with position 0 tests for a beginning. What follows is the JSON library's own wording
  // and is left open. "oops" stands after two blanks on the third line, hence column 3.
  EXPECT_EQ(output.err.rfind("edit.json: line 3, column 3: syntax error", 0), 0u) << output.err;
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(game));
}

// nlohmann refuses a number too large for any of its types in a way of
// its own; it is refused like any malformed text.
TEST_F(SaveCommands, ANumberTooLargeForAnyTypeIsRefused) {
  // 5e999 is beyond the largest double, about 1.8e308. The library reports this as a range error
  // without line and column, so the expected message has no place in it.
  const shell::CommandOutput output =
      import_text("{\"florins\": 5e999}");
  EXPECT_EQ(output.status, shell::kExitRefused);
  EXPECT_EQ(output.err, "edit.json: number overflow parsing '5e999'\n");
  EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(game));
}

// Texts that no export of a saved game can be, refused before they are
// held as values, with the place and the number as they were given.
TEST_F(SaveCommands, TextsThatCannotBeASavedGameAreRefused) {
  // The refused texts are made from a real export, so that apart from the one change they are a
  // valid document with a matching fingerprint.
  const std::string exported_text = data::json_text(exported());
  // Replaces the first occurrence in a fresh copy, so the cases do not build on one another. The
  // searched text includes the value, which picks the character: age 20 is Anna's, 30 is Bert's.
  const auto with = [&](std::string_view from, std::string_view to) {
    std::string text = exported_text;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // replace() returns a reference to the local `text`, but the lambda's deduced return type is a
    // plain std::string, so the caller gets a copy.
    return text.replace(at, from.size(), to);
  };
  // "k0": 0, "k1": 0, ...: no saved game has an object of so many keys.
  const auto many_keys = [](int count) {
    std::string keys;
    // The comma goes before each key but the first, so the result can stand between braces as it
    // is; a caller that puts it ahead of other keys adds one more comma.
    for (int i = 0; i < count; ++i) keys += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": 0";
    return keys;
  };
  struct Case {
    std::string text;
    std::string message;
  };
  // A repeated key is refused even when both values agree, as with Anna's age. 9223372036854775808
  // is one more than the largest signed 64-bit number. The strings with a NUL are given with their
  // length, as a plain literal would end there; byte places count from 1, so in "123" plus NUL it
  // is byte 4. Blanks after a document are valid JSON, so only its size can refuse the last text.
  const Case cases[] = {
      {with("\"florins\": 100,", "\"florins\": 100, \"florins\": 999,"), "florins: given twice"},
      {with("\"age\": 20,", "\"age\": 20, \"age\": 20,"), "characters[0].age: given twice"},
      {with("\"age\": 30,", "\"age\": 30, \"age\": 30,"), "characters[1].age: given twice"},
      {with("\"quality\": 50,", "\"quality\": 50, \"quality\": 50,"),
       "characters[0].equipment[0].quality: given twice"},
      {with("\"florins\": 100,", "\"florins\": 99999999999999999999,"),
       "florins: 99999999999999999999 is more than any number of a saved game"},
      {with("\"florins\": 100,", "\"florins\": -99999999999999999999,"),
       "florins: -99999999999999999999 is less than any number of a saved game"},
      {with("\"age\": 20,", "\"age\": 9223372036854775808,"),
       "characters[0].age: 9223372036854775808 is more than any number of a saved game"},
      {std::string("123\0", 4), "edit.json: a NUL byte at byte 4: nothing may follow the document"},
      {exported_text + std::string("\0{}", 3), "edit.json: a NUL byte at byte " +
                                                   std::to_string(exported_text.size() + 1) +
                                                   ": nothing may follow the document"},
      {std::string(100, '[') + std::string(100, ']'), "edit.json: nested deeper than a saved game"},
      {with("\"skills\": {", "\"skills\": {" + many_keys(2000) + ","),
       "characters[0].skills: more keys than any saved game has"},
      {"{" + many_keys(2000) + "}", "edit.json: more keys than any saved game has"},
      {exported_text + std::string(data::json_size_limit, ' '), "edit.json: too large for a saved game"},
  };
  for (const Case& c : cases) {
    // Names the case in any failure below; all cases share the same lines of this loop.
    SCOPED_TRACE(c.message);
    const shell::CommandOutput output = import_text(c.text);
    EXPECT_EQ(output.status, shell::kExitRefused);
    EXPECT_EQ(output.err, c.message + "\n");
    EXPECT_EQ(fixtures::read_file(save_path()), fixtures::saved_game_bytes(game));
    // A refused text must not have got as far as making a backup.
    EXPECT_FALSE(std::filesystem::exists(backup()));
  }
}

// One change to a copy of the game and the lines that --diff must print for it.
struct Difference {
  const char* name;
  std::function<void(fixtures::SavedGameFixture&)> change;
  // In the order of the output and without line ends. An empty list means that the saves count as
  // equal.
  std::vector<std::string> lines;
  friend void PrintTo(const Difference& c, std::ostream* out) { *out << c.name; }
};

// Combines the game directory with GetParam() in the same way as ImportRefusals.
class Differences : public SaveCommands, public testing::WithParamInterface<Difference> {};

TEST_P(Differences, AreListedInThePlayersWords) {
  // A copy, so GHSAVE1.SAV and `game` stay the old side of the comparison and GHSAVE2.SAV becomes
  // the new one.
  fixtures::SavedGameFixture other = game;
  GetParam().change(other);
  dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(other));
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--diff", "GHSAVE1.SAV", "GHSAVE2.SAV"});
  std::string expected;
  for (const std::string& line : GetParam().lines) expected += line + "\n";
  EXPECT_EQ(output.out, expected);
  EXPECT_EQ(output.err, "");
  // The status alone tells a script whether the saves differ: 0 for equal ones, kExitDifferent
  // otherwise. A difference is no error, so nothing goes to standard error.
  EXPECT_EQ(output.status, expected.empty() ? 0 : shell::kExitDifferent);
}

// A line starts with the slot and the name the character has in the first save, so a renamed Bert
// is still listed as Bert. Values read from the first save to the second, an item only in the
// second has a plus, and one only in the first a minus. Bytes that belong to no field are counted,
// not shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, Differences,
    testing::Values(
        Difference{"Equal", [](fixtures::SavedGameFixture&) {}, {}},
        Difference{"Florins", [](fixtures::SavedGameFixture& g) { g.party_values.florins = 356; },
                   {"party: florins 100 -> 356"}},
        Difference{"Attribute", [](fixtures::SavedGameFixture& g) { g.characters[0].scores[1] = 14; },
                   {"slot 0 Anna: Str 11 -> 14"}},
        Difference{"MaximumAttribute", [](fixtures::SavedGameFixture& g) { g.characters[0].scores[8] = 9; },
                   {"slot 0 Anna: Str max 0 -> 9"}},
        Difference{"Name", [](fixtures::SavedGameFixture& g) { g.characters[1].name = "Konrad Weber"; },
                   {"slot 1 Bert: name Bert -> Konrad Weber"}},
        Difference{"NewItem",
                   [](fixtures::SavedGameFixture& g) {
                     // Code 1 is the Lantern; Bert had no equipment, so the whole entry is new.
                     g.characters[1].equipment = {{.code = 1, .extra = 1, .quality = 45, .quantity = 11, .wt = 4}};
                   },
                   {"slot 1 Bert: + Lantern x11"}},
        Difference{"ItemGone", [](fixtures::SavedGameFixture& g) { g.characters[0].equipment.clear(); },
                   {"slot 0 Anna: - Rope x11"}},
        Difference{"Quantity", [](fixtures::SavedGameFixture& g) { g.characters[0].equipment[0].quantity = 3; },
                   {"slot 0 Anna: Rope x11 -> x3"}},
        Difference{"Saint", [](fixtures::SavedGameFixture& g) { g.characters[0].saints = {0, 1}; },
                   {"slot 0 Anna: knows St. Alpha"}},
        Difference{"FormulaForgotten",
                   [](fixtures::SavedGameFixture& g) {
                     g.characters[0].formulae = {};
                     // Formulae count from 0: Sleep is 0 and Fire is 1.
                     g.characters[1].formulae = {1};
                   },
                   {"slot 1 Bert: knows formula Fire"}},
        Difference{"OtherBytesOfARecord",
                   [](fixtures::SavedGameFixture& g) {
                     // Two bytes that no field shows, one here and one just after the equipment
                     // count. They are reported together as a number of bytes.
                     g.characters[1].raw[0] = 7;
                     g.characters[1].raw[data::record_layout::equipment_count + 1] = 7;
                   },
                   {"slot 1 Bert: 2 other bytes differ"}},
        Difference{"PartyBlock", [](fixtures::SavedGameFixture& g) { g.raw_header[data::save_layout::party_block] = 1; },
                   {"header: 1 other byte differs"}}),
    test_support::NamedAfter<&Difference::name>{});

// A save of a record clears what no field shows: old equipment entries past
// the count, the bytes past the end of a name, the formula bytes' spare
// bits. The difference says so; only a byte that no save writes, changed by
// another program, is just counted.
TEST_F(SaveCommands, DiffNamesTheBytesASaveOfTheRecordClears) {
  using namespace data::record_layout;
  // A reference into `game`, so the changes go into the bytes built below. The name hides the
  // function anna() of this file, which is why the JSON is reached by its keys further down.
  fixtures::CharacterFixture& anna = game.characters[0];
  // The length of 8 keeps what follows the NUL. The name ends after "Anna", and the three letters
  // of "old" are the 3 bytes that the difference reports as cleared.
  anna.name = std::string("Anna\0old", 8);
  // Anna has one item, so entries 1 and 2 lie past the count. Both are filled with a value other
  // than zero, and so all their bytes, 12 by the expected line, change when they are cleared.
  for (std::size_t i = 0; i < 2 * equipment_entry_size; ++i) anna.raw[equipment_entry(1) + i] = 0x5A;
  fixtures::Bytes bytes = fixtures::saved_game_bytes(game);
  // Set in the finished bytes: the top bit of the first formula byte is a spare bit, which stands
  // for no formula a fixture could list.
  bytes[data::save_layout::record_offset(0) + formula_bits] |= 0x80;
  // Written directly, since write_game() would build the bytes anew and lose the bit just set.
  dir.write("SAVES/GHSAVE1.SAV", bytes);

  Json json = exported();
  // One visible change is needed to have the record saved at all; the hidden bytes are cleared by
  // that save.
  json["characters"][0]["current"]["Str"] = 14;
  ASSERT_EQ(import(json).status, 0);
  fixtures::Bytes saved = fixtures::read_file(save_path());
  // Flips every bit of the record's first byte, so it is bound to differ from the backup. This
  // comes after the import, as another program's change would, and the backup still holds the old
  // value.
  saved[data::save_layout::record_offset(0) + 0] ^= 0xFF;
  dir.write("SAVES/GHSAVE1.SAV", saved);

  // With a single name, --diff compares the backup, as the old side, with the save.
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--diff", "GHSAVE1.SAV"});
  EXPECT_EQ(output.status, shell::kExitDifferent) << output.err;
  EXPECT_EQ(output.out,
            "slot 0 Anna: Str 11 -> 14\n"
            "slot 0 Anna: the name's bytes past its end cleared, 3 bytes\n"
            "slot 0 Anna: the spare bits of the formula bytes cleared, 1 byte\n"
            "slot 0 Anna: old equipment entries past the count cleared, 12 bytes\n"
            "slot 0 Anna: 1 other byte differs\n");
}

TEST_F(SaveCommands, DiffOfASaveAloneComparesItsBackup) {
  // No command has changed the save yet, so there is no backup to compare with. The status is
  // kExitTrouble, which a script can tell from kExitDifferent.
  const shell::CommandOutput no_backup = shell_tests::run_command_line(dir.path(), {"--diff", "GHSAVE1.SAV"});
  EXPECT_EQ(no_backup.status, shell::kExitTrouble);
  EXPECT_NE(no_backup.err.find("GHSAVE1.BAK"), std::string::npos) << no_backup.err;

  Json json = exported();
  json["characters"][0]["age"] = 21;
  // This import makes the backup that the second comparison reads.
  ASSERT_EQ(import(json).status, 0);
  const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--diff", "GHSAVE1.SAV"});
  EXPECT_EQ(output.status, shell::kExitDifferent) << output.err;
  EXPECT_EQ(output.out, "slot 0 Anna: Age 20 -> 21\n");
}

// A save named by a path into another game's SAVES folder is read with that
// game; the plain name beside it is still this game's save.
TEST_F(SaveCommands, DiffOfAnotherGamesSaveWithOneOfThisGameReadsEachInItsOwnGame) {
  dir.make_directory("other");
  dir.make_directory("other/SAVES");
  dir.write("other/GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  // Differs from this game's save in Anna's age alone, so exactly one line is expected, and its
  // direction shows which file was taken as the first.
  fixtures::SavedGameFixture older = game;
  older.characters[0].age = 40;
  dir.write("other/SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(older));
  const std::string other = dir.path() + "other/SAVES/GHSAVE1.SAV";
  // Both orders are tried. The plain name is wrapped in std::string because the elements of the
  // braced list must have one type; a bare literal would give the two tuples different types.
  for (const auto& [before, after, line] : {std::tuple{other, std::string("GHSAVE1.SAV"), "Age 40 -> 20"},
                                            std::tuple{std::string("GHSAVE1.SAV"), other, "Age 20 -> 40"}}) {
    // Both files are called GHSAVE1.SAV, so only the path tells them apart. If it were dropped,
    // the save would be compared with itself and no difference would be found.
    const shell::CommandOutput output = shell_tests::run_command_line(dir.path(), {"--diff", before, after});
    EXPECT_EQ(output.status, shell::kExitDifferent) << before << " " << after << ": " << output.err;
    EXPECT_EQ(output.out, std::string("slot 0 Anna: ") + line + "\n") << before << " " << after;
  }
}

}  // namespace
