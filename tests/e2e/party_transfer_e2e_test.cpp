#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"

namespace e2e {
namespace {

namespace layout = data::save_layout;

fixtures::SavedGameFixture game(const std::string& prefix, int characters, std::vector<int> party,
                                data::PartyValues values, std::uint8_t fill) {
  fixtures::SavedGameFixture g;
  g.game_name = prefix + " Road";
  g.raw_header.fill(fill);
  g.party_values = values;
  g.party_slots = std::move(party);
  for (int i = 0; i < characters; ++i) {
    fixtures::CharacterFixture c;
    c.name = prefix + std::to_string(i);
    c.raw.fill(static_cast<std::uint8_t>(fill + i));
    g.characters.push_back(c);
  }
  return g;
}

void copy_bytes(const fixtures::Bytes& from, std::uint64_t from_offset, fixtures::Bytes& to, std::uint64_t to_offset,
                std::size_t count) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(from_offset), count,
              to.begin() + static_cast<std::ptrdiff_t>(to_offset));
}

// The real program in tmux: load the first game, transfer its party of two
// into the second game's party of three with fame and fortune, quit. The
// source stays byte for byte; the destination changes in the six fields,
// the party block and its first two members' records only, and its backup
// holds it as it was.
TEST(PartyTransferEndToEnd, CopiesThePartyWithFameAndFortune) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  const std::string source = dir.write(
      "SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game("West", 3, {2, 0}, {310, 12, 4, 999, 8, 5}, 0x10)));
  const std::string destination =
      dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(game("East", 4, {3, 1, 0}, {1, 2, 3, 4, 5, 6}, 0x60)));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Rope"}};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  const fixtures::Bytes source_before = fixtures::read_file(source);
  const fixtures::Bytes destination_before = fixtures::read_file(destination);

  TmuxOptions options;
  options.working_directory = dir.path();
  // tmux may be slow to see that the pane's program ended; a shell around
  // it writes the exit status instead.
  options.command = {"sh", "-c", "\"$0\"; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE1.SAV  West Road"));

  ASSERT_TRUE(press(session, {"x"}, "Cursor keys scroll"));
  ASSERT_TRUE(press(session, {"Down", "Enter"}, "Name of saved game file to transfer to"));
  EXPECT_NE(session.row(11).find("Transfer party to: GHSAVE2.SAV"), std::string::npos) << session.dump();
  ASSERT_TRUE(press(session, {"Enter"}, "Transfer Fame and Fortune (Y/N)?"));
  ASSERT_TRUE(press(session, {"y"}, "Party transfered"));
  session.send_keys({"Space"});
  ASSERT_TRUE(session.wait_until([&] { return session.screen()[17].find("Party transfered") == std::string::npos; }))
      << session.dump();
  EXPECT_NE(session.row(19).find("GHSAVE1.SAV  West Road"), std::string::npos) << session.dump();
  ASSERT_TRUE(press(session, {"q"}, "exit=0"));

  fixtures::Bytes expected = destination_before;
  copy_bytes(source_before, layout::florins, expected, layout::florins, 6);
  for (std::uint64_t offset : {layout::fame, layout::bank_notes, layout::stone_quality}) {
    copy_bytes(source_before, offset, expected, offset, 2);
  }
  copy_bytes(source_before, layout::party_block, expected, layout::party_block, layout::party_block_size);
  copy_bytes(source_before, layout::record_offset(2), expected, layout::record_offset(3), layout::record_size);
  copy_bytes(source_before, layout::record_offset(0), expected, layout::record_offset(1), layout::record_size);
  EXPECT_EQ(fixtures::read_file(destination), expected);
  EXPECT_EQ(fixtures::read_file(source), source_before);
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE2.BAK"), destination_before);
}

}  // namespace
}  // namespace e2e
