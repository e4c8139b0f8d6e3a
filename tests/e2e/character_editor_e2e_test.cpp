#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace e2e {
namespace {

namespace record_layout = data::record_layout;

fixtures::CharacterFixture pilgrim(const std::string& name) {
  fixtures::CharacterFixture c;
  c.name = name;
  c.nickname = "Pip";
  c.age = 27;
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = 5 + static_cast<int>(i);
  c.equipment = {{0, 0, 4, 1, 3}};
  // What an earlier save left beyond the used entries; the next write clears it.
  std::fill_n(c.raw.begin() + static_cast<std::ptrdiff_t>(record_layout::equipment_entry(1)),
              record_layout::equipment_entry_size, 0x33);
  return c;
}

struct BackupCase {
  const char* name;
  std::vector<std::string> arguments;
  bool backup_made;
  friend void PrintTo(const BackupCase& c, std::ostream* out) { *out << c.name; }
};

class CharacterEditorEndToEnd : public testing::TestWithParam<BackupCase> {};

// The editor in tmux on a game directory of one saved game with two
// characters: a name typed on a UTF-8 keyboard and an attribute are saved
// with F10, and nothing else of the file changes but what packing clears.
// The backup beside it holds the game as it was, unless --no-backup.
TEST_P(CharacterEditorEndToEnd, ChangesANameAndAnAttributeAndSavesThem) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.game_name = "The Lone Pilgrim";
  game.party_slots = {0, 1};
  game.characters = {pilgrim("Anselm"), pilgrim("Berthold")};
  const std::string path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff", 0, 3, 4}};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  const fixtures::Bytes before = fixtures::read_file(path);

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  options.command.insert(options.command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));

  ASSERT_TRUE(open_character_editor(session));
  EXPECT_NE(session.row(4).find("Anselm"), std::string::npos) << session.dump();

  ASSERT_TRUE(type_character_name(session, "Jörg"));
  // From the name to the current "End: " value, which two digits fill.
  session.send_keys({"Tab", "Tab", "Tab"});
  session.send_text("42");
  ASSERT_TRUE(session.wait_for_text("Maximum Attribute.")) << session.dump();
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  EXPECT_NE(session.row(4).find("Jörg"), std::string::npos) << session.dump();
  EXPECT_NE(session.row(6).find("End: 42 / 12"), std::string::npos) << session.dump();

  ASSERT_TRUE(leave_character_editor(session));
  session.send_keys({"q"});
  // The file is complete once the program has ended.
  ASSERT_TRUE(pane_ends(session));

  fixtures::Bytes expected = before;
  const auto record = expected.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(0));
  const std::string name = "J\x94rg";  // code page 437
  std::fill_n(record + record_layout::char_name, record_layout::char_name_size, 0);
  std::copy(name.begin(), name.end(), record + record_layout::char_name);
  record[record_layout::attributes_current] = 42;
  std::fill_n(record + static_cast<std::ptrdiff_t>(record_layout::equipment_entry(1)),
              record_layout::equipment_entry_size, 0);
  EXPECT_EQ(fixtures::read_file(path), expected);
  const std::string backup = dir.path() + "SAVES/GHSAVE01.BAK";
  if (GetParam().backup_made) {
    EXPECT_EQ(fixtures::read_file(backup), before);
  } else {
    EXPECT_FALSE(std::filesystem::exists(backup));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterEditorEndToEnd,
                         testing::Values(BackupCase{"with_backup", {}, true},
                                         BackupCase{"no_backup", {"--no-backup"}, false}),
                         test_support::NamedAfter<&BackupCase::name>{});

}  // namespace
}  // namespace e2e
