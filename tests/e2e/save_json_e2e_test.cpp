#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/save_json.h"
#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/run_without_terminal.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/directory_snapshot.h"

namespace e2e {
namespace {

// The single quotes keep a path with spaces one argument for the shell. ASSERT_EQ returns from the
// function it stands in, hence the void return type; a failure here does not itself end the
// calling test.
void write_demo_games(const fixtures::TempDir& dir) {
  const std::string write_demo = std::string("'") + GRIMHOLT_WRITE_DEMO_GAMES_BINARY + "' '" + dir.path() + "'";
  ASSERT_EQ(std::system(write_demo.c_str()), 0);
}

Finished editor(const std::vector<std::string>& arguments, const fixtures::TempDir& dir) {
  std::vector<std::string> command = {GRIMHOLT_EDITOR_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run_without_terminal(command, dir.path());
}

// Every demo game and every saved game of the fuzz seeds, exported and
// imported again by the real program: the import finds nothing to change
// and leaves every byte, and makes no backup. The damaged seeds are refused
// by the export as Load refuses them.
TEST(JsonEndToEnd, ExportThenImportIsTheIdentity) {
  fixtures::TempDir dir;
  write_demo_games(dir);
  std::vector<std::string> saves = {"GHSAVE01.SAV", "GHSAVE02.SAV", "GHSAVE03.SAV", "ghsave04.sav"};
  const std::filesystem::path seeds = std::filesystem::path(GRIMHOLT_FUZZ_CORPUS_DIR) / "saved_game";
  int seed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    const std::string name = "GHSAVE" + std::to_string(50 + seed++) + ".SAV";
    std::filesystem::copy_file(entry.path(), dir.path() + "SAVES/" + name);
    saves.push_back(name);
  }
  ASSERT_GE(seed, 4);
  int identities = 0;
  for (const std::string& save : saves) {
    SCOPED_TRACE(save);
    const std::string path = dir.path() + "SAVES/" + save;
    const fixtures::Bytes before = fixtures::read_file(path);
    const Finished exported = editor({"--export", save, "-o", dir.path() + "out.json"}, dir);
    if (exported.status != 0) {
      EXPECT_EQ(exported.status, 1);
      EXPECT_TRUE(exported.err.find(" is damaged - ") != std::string::npos ||
                  exported.err == std::string(GRIMHOLT_EDITOR_BINARY) + ": No characters found for this game\n")
          << exported.err;
      EXPECT_EQ(fixtures::read_file(path), before);
      continue;
    }
    const Finished imported = editor({"--import", save, dir.path() + "out.json"}, dir);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, save + ": nothing to change\n");
    EXPECT_EQ(fixtures::read_file(path), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).replace_extension(".BAK")));
    const Finished compared = editor({"--diff", save, save}, dir);
    EXPECT_EQ(compared.status, 0) << compared.out << compared.err;
    ++identities;
  }
  // The four demo games and the sound seed.
  EXPECT_GE(identities, 5);
}

// Saints are single bits, the highest bit of each byte first: saint 10 is in byte 10 / 8 = 1 under
// the mask 0x80 >> 2 = 0x20.
bool knows_saint(const fixtures::Bytes& save, int saint) {
  const std::size_t byte =
      data::save_layout::record_offset(0) + data::record_layout::saint_bits + static_cast<std::size_t>(saint / 8);
  return (save[byte] & (0x80 >> (saint % 8))) != 0;
}

// The same three changes to the first character of the first demo game,
// once through the character editor, its [ Items ] grid and its [ Saints ]
// list, once as a script changes the export (its name, the quantity of its
// first item, a saint more): the two files come out byte for byte equal.
TEST(JsonEndToEnd, AScriptedEditWritesWhatTheScreensWrite) {
  fixtures::TempDir on_screen;
  fixtures::TempDir scripted;
  write_demo_games(on_screen);
  write_demo_games(scripted);
  const std::string save = "SAVES/GHSAVE01.SAV";
  const fixtures::Bytes before = fixtures::read_file(on_screen.path() + save);
  // Picks the lowest saint the character lacks, so that adding it is a real change on both paths.
  // The check below stops the test if 0 to 28 are all known already.
  int saint = 0;
  while (knows_saint(before, saint)) ++saint;
  ASSERT_LT(saint, 29);

  TmuxOptions options;
  options.working_directory = on_screen.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Character's Name."));
  session.send_keys({"F6"});
  session.send_text("Konrad Weber");
  ASSERT_TRUE(press(session, {"C-End", "BTab", "BTab"}, "Character's Equipment."));
  ASSERT_TRUE(press(session, {"y"}, "[ Items ]"));
  ASSERT_TRUE(press(session, {"Tab"}, "Item Quantity."));
  // F6 goes before the typed text here as it does for the name, and the field must end up holding
  // the new value alone: 11 arrows become 14.
  session.send_keys({"F6"});
  session.send_text("14");
  ASSERT_TRUE(press(session, {"Tab"}, "Item Quality."));
  ASSERT_TRUE(accept_form(session, "Character's Saints."));
  ASSERT_TRUE(know_saint(session, saint));
  ASSERT_TRUE(accept_form(session, "Character's Formulae."));
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));

  // With no -o the JSON comes on standard output, where the test parses it.
  const Finished exported = editor({"--export", "GHSAVE01.SAV"}, scripted);
  ASSERT_EQ(exported.status, 0) << exported.err;
  data::Json json = data::Json::parse(exported.out);
  // A reference, so that the edits below land in the document that is written out.
  data::Json& first = json["characters"][0];
  first["name"] = "Konrad Weber";
  first["equipment"][0]["quantity"] = 14;
  // The new entry carries a number and nothing else, and the import has to accept it so.
  first["saints"].push_back({{"number", saint}});
  // The text is held in a variable because both iterators must come from the same string.
  fixtures::write_file(scripted.path() + "edit.json", [&] {
    const std::string text = data::json_text(json);
    return fixtures::Bytes(text.begin(), text.end());
  }());
  const Finished imported = editor({"--import", "GHSAVE01.SAV", scripted.path() + "edit.json"}, scripted);
  ASSERT_EQ(imported.status, 0) << imported.err;

  const fixtures::Bytes by_screen = fixtures::read_file(on_screen.path() + save);
  // Two files that were both left unchanged would also be equal, so the edit must first be seen to
  // have changed something.
  EXPECT_NE(by_screen, before);
  EXPECT_EQ(fixtures::read_file(scripted.path() + save), by_screen);
  EXPECT_EQ(fixtures::read_file(scripted.path() + "SAVES/GHSAVE01.BAK"), before);

  const Finished compared = editor({"--diff", "GHSAVE01.SAV"}, scripted);
  EXPECT_EQ(compared.status, 1) << compared.err;
  // Both lines are labelled with the character's old name, even though the name is one of the
  // things that changed.
  EXPECT_NE(compared.out.find("slot 0 Wendel Krähenfels: name Wendel Krähenfels -> Konrad Weber\n"), std::string::npos)
      << compared.out;
  EXPECT_NE(compared.out.find("slot 0 Wendel Krähenfels: Fenwick Arrows x11 -> x14\n"), std::string::npos)
      << compared.out;
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Input no export of a saved game can be, given to the real program with
// its address space limited to a gibibyte: each is refused with a message
// and status 1 (no allocation failure, no abort), and the save and its
// folder stay as they were.
TEST(JsonEndToEnd, InputThatCannotBeASavedGameIsRefusedWithinAGibibyte) {
  fixtures::TempDir dir;
  write_demo_games(dir);
  const Finished exported = editor({"--export", "GHSAVE01.SAV", "-o", dir.path() + "game.json"}, dir);
  ASSERT_EQ(exported.status, 0) << exported.err;
  const fixtures::Bytes json = fixtures::read_file(dir.path() + "game.json");
  std::string twice(json.begin(), json.end());
  const std::size_t florins = twice.find("\"florins\": ");
  ASSERT_NE(florins, std::string::npos);
  twice.insert(florins, "\"florins\": 999, ");
  dir.write("twice.json", fixtures::Bytes(twice.begin(), twice.end()));
  fixtures::Bytes followed = json;
  followed.insert(followed.end(), {0, '{', '}'});
  dir.write("followed.json", followed);

  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: too large for a saved game\n"},
      {dir.path() + "twice.json", "florins: given twice\n"},
      {dir.path() + "followed.json", dir.path() + "followed.json: a NUL byte at byte " +
                                         std::to_string(json.size() + 1) + ": nothing may follow the document\n"},
  };
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Finished finished = run_without_terminal(
        {"/usr/bin/prlimit", "--as=1073741824", "--", GRIMHOLT_EDITOR_BINARY, "--import", "GHSAVE01.SAV", c.file},
        dir.path());
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.err, std::string(GRIMHOLT_EDITOR_BINARY) + ": " + c.message);
    EXPECT_EQ(test_support::snapshot_of(dir.path()), before);
  }
}

}  // namespace
}  // namespace e2e
