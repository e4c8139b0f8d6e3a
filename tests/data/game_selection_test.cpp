/*
 * Exercises choosing a saved game by its typed name, from resolving the name to checking the party
 * list in the header. `select_saved_game` trims the name, rejects paths and journals, finds the
 * real spelling on disk, opens the file and hands back the party, or else a refusal whose message
 * the tests compare in full. The refusals run as a table in which a valid game is altered in one
 * respect per case. The tests with names differing only in case need a file system that tells them
 * apart.
 */
#include "data/game_selection.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "fixtures/fixtures.h"
#include "platform/open_error.h"
#include "support/case_names.h"

namespace {

using fixtures::SavedGameFixture;

// Slots are indexes from 0, so with 4 characters the valid ones are 0 to 3. The function doesn't
// check this, which lets the refusal cases pass bad lists.
SavedGameFixture game_of(int characters, std::vector<int> party_slots) {
  return {.game_name = "Pilgrims",
          .party_slots = std::move(party_slots),
          .characters = std::vector<fixtures::CharacterFixture>(static_cast<std::size_t>(characters))};
}

TEST(SelectSavedGame, ReadsThePartyListTakingTheSecondByteOfEachEntry) {
  const fixtures::TempDir saves;
  SavedGameFixture game = game_of(4, {3, 0, 2});
  // Each entry is then 7 followed by the slot. Reading the first byte would give 7, 7, 7 instead
  // of 3, 0, 2.
  game.party_entry_first_byte = 7;
  saves.write("GHSAVE01.SAV", fixtures::saved_game_bytes(game));

  const auto selection = data::select_saved_game(saves.path(), "GHSAVE01.SAV");
  ASSERT_TRUE(selection) << selection.refusal().message;
  EXPECT_EQ(selection->selected_file, "GHSAVE01.SAV");
  EXPECT_EQ(selection->game_path, saves.path() + "GHSAVE01.SAV");
  // The fields are the party size, the number of characters in the file and the slots in party
  // order, which must not be sorted.
  EXPECT_EQ(selection->party, (data::PartyList{3, 4, {3, 0, 2}}));
}

TEST(SelectSavedGame, OpensAnUpperCaseNameUnderItsRealSpelling) {
  const fixtures::TempDir saves;
  saves.write("ghsave04.sav", fixtures::saved_game_bytes(game_of(1, {0})));
  // Trailing blanks are dropped. `selected_file` keeps the typed spelling, while `game_path` has
  // the one on disk, which is needed to open the file.
  const auto selection = data::select_saved_game(saves.path(), "GHSAVE04.SAV  ");
  ASSERT_TRUE(selection) << selection.refusal().message;
  EXPECT_EQ(selection->selected_file, "GHSAVE04.SAV");
  EXPECT_EQ(selection->game_path, saves.path() + "ghsave04.sav");
}

// Of two files whose names differ only in case, each is opened by its own
// spelling; a spelling of neither cannot say which is meant.
TEST(SelectSavedGame, NamesDifferingOnlyInCaseOpenTheFileSpeltSo) {
  const fixtures::TempDir saves;
  saves.write("GHSAVE01.SAV", fixtures::saved_game_bytes(game_of(2, {1})));
  saves.write("ghsave01.sav", fixtures::saved_game_bytes(game_of(3, {2})));
  const auto upper = data::select_saved_game(saves.path(), "GHSAVE01.SAV");
  ASSERT_TRUE(upper) << upper.refusal().message;
  EXPECT_EQ(upper->game_path, saves.path() + "GHSAVE01.SAV");
  // The two games differ in their number of characters, so the count proves that the right file
  // was read and not just named.
  EXPECT_EQ(upper->party.character_count, 2);
  const auto lower = data::select_saved_game(saves.path(), "ghsave01.sav");
  ASSERT_TRUE(lower) << lower.refusal().message;
  EXPECT_EQ(lower->game_path, saves.path() + "ghsave01.sav");
  EXPECT_EQ(lower->party.character_count, 3);
}

TEST(SelectSavedGame, NameThatCouldMeanSeveralFilesIsRefusedNamingThem) {
  const fixtures::TempDir saves;
  // Neither spelling equals the typed one, so no exact match can settle it.
  saves.write("GhSave01.sav", fixtures::saved_game_bytes(game_of(1, {0})));
  saves.write("ghsave01.SAV", fixtures::saved_game_bytes(game_of(1, {0})));
  const auto selection = data::select_saved_game(saves.path(), "GHSAVE01.SAV");
  ASSERT_FALSE(selection);
  EXPECT_EQ(selection.refusal().message, "\"GHSAVE01.SAV\" could mean GhSave01.sav or ghsave01.SAV.");
}

// A save's journal, finished or not, is never taken for a game, even one
// that would read as sound: nothing loads it, nothing transfers into it.
TEST(SelectSavedGame, AJournalIsNoSavedGame) {
  const fixtures::TempDir saves;
  saves.write(".G.journal", fixtures::saved_game_bytes(game_of(1, {0})));
  saves.write(".G.journal.new", fixtures::saved_game_bytes(game_of(1, {0})));
  // The first is typed in a different case from the file and is still recognised. Both files hold
  // sound games, so the refusal can rest on the name alone.
  for (const char* typed : {".G.JOURNAL", ".G.journal.new"}) {
    const auto selection = data::select_saved_game(saves.path(), typed);
    ASSERT_FALSE(selection) << typed;
    // Appended: GCC 12 at -O3 takes `"\"" + std::string(typed)` for an
    // overlapping copy (a false -Wrestrict).
    EXPECT_EQ(selection.refusal().message,
              std::string("\"").append(typed).append("\" is the journal of G, not a saved game."));
  }
}

TEST(SelectSavedGame, EmptyPartyIsAccepted) {
  const fixtures::TempDir saves;
  saves.write("GHSAVE01.SAV", fixtures::saved_game_bytes(game_of(2, {})));
  const auto selection = data::select_saved_game(saves.path(), "GHSAVE01.SAV");
  ASSERT_TRUE(selection);
  // A party of none is valid as long as the file has characters; a count of 0 characters is
  // refused in the cases below.
  EXPECT_EQ(selection->party, (data::PartyList{0, 2, {}}));
}

struct RefusalCase {
  const char* what;
  std::string typed_name;
  SavedGameFixture game;
  std::string expected_error;
  // For a file that cannot be opened: the error, whose text is the refusal
  // then; `expected_error` is the reason that text ends with.
  int open_error = 0;
  // Makes GoogleTest print the case's name in place of the bytes of the whole structure.
  friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }
};

class RefusedSelection : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSelection, SaysWhyAndSelectsNothing) {
  const fixtures::TempDir directory;
  const std::string saves = directory.make_directory("SAVES");
  // This file exists and is sound, so "../GHSAVE09.SAV" would open if paths were let through.
  directory.write("GHSAVE09.SAV", fixtures::saved_game_bytes(game_of(1, {0})));  // outside the saves directory
  directory.make_directory("SAVES/GHSAVE08.SAV");
  // Written for every case, including those that type another name, so the directory is never
  // without a valid or altered game.
  fixtures::write_file(saves + "GHSAVE01.SAV", fixtures::saved_game_bytes(GetParam().game));

  const auto selection = data::select_saved_game(saves, GetParam().typed_name);
  ASSERT_FALSE(selection);
  const std::string& message = selection.refusal().message;
  if (GetParam().open_error != 0) {
    // The full text, path included, comes from `open_error_text`; the second check ties it to the
    // system's wording and the closing newline.
    EXPECT_EQ(message, platform::open_error_text(saves + GetParam().typed_name, GetParam().open_error));
    EXPECT_TRUE(message.ends_with("/SAVES/" + GetParam().typed_name + ": " + GetParam().expected_error + "\n"))
        << message;
  } else {
    EXPECT_EQ(message, GetParam().expected_error);
  }
  // Keeps messages short: under 76 characters, with an allowance for the directory path that open
  // errors contain.
  EXPECT_LT(selection.refusal().message.size(), 76u + saves.size());
}

// Takes the game by value and changes the copy, so `sound` stays intact for the other cases.
SavedGameFixture changed(SavedGameFixture game, auto change) {
  change(game);
  return game;
}

// Three characters with slots 0 and 2 in the party: enough for a case to break one property while
// the rest stays valid.
const SavedGameFixture sound = game_of(3, {0, 2});

// Both cut sizes sit one byte below a limit. 392 is one short of the 393-byte header; 393 + 2 *
// 554 + 553 = 2054 is one short of three whole records, so only 2 count. The texts in `what`
// become test names and must differ, since GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSelection,
    testing::Values(
        RefusalCase{"path outside the saves directory", "../GHSAVE09.SAV", sound,
                    "\"../GHSAVE09.SAV\" is not the name of a file in the saves directory."},
        RefusalCase{"dot dot", "..", sound, "\"..\" is not the name of a file in the saves directory."},
        RefusalCase{"dot", ".", sound, "\".\" is not the name of a file in the saves directory."},
        RefusalCase{"backslash", "..\\X.SAV", sound, "\"..\\X.SAV\" is not the name of a file in the saves directory."},
        RefusalCase{"blank name", "            ", sound, "No file name given."},
        RefusalCase{"missing file", "GHSAVE02.SAV", sound, "No such file or directory", ENOENT},
        RefusalCase{"directory", "GHSAVE08.SAV", sound, "Is a directory", EISDIR},
        RefusalCase{"too short for the header", "GHSAVE01.SAV", changed(sound, [](auto& g) { g.cut_to = 392; }),
                    "GHSAVE01.SAV is damaged - it is too short for a saved game."},
        RefusalCase{"no character even with a party", "GHSAVE01.SAV",
                    changed(sound, [](auto& g) { g.character_count = 0; }), "No characters found for this game"},
        RefusalCase{"party larger than its list", "GHSAVE01.SAV", changed(sound, [](auto& g) { g.party_size = 6; }),
                    "GHSAVE01.SAV is damaged - its party has 6 members, room for 5."},
        RefusalCase{"member in a slot without record", "GHSAVE01.SAV",
                    changed(sound,
                            [](auto& g) {
                              // Three characters fill slots 0 to 2, so 3 is the first without a
                              // record. Messages count members from 1 but slots from 0, hence
                              // "member 2" in "slot 3".
                              g.party_slots = {0, 3};
                            }),
                    "GHSAVE01.SAV is damaged - party member 2 is in slot 3 of 3."},
        RefusalCase{"one slot twice", "GHSAVE01.SAV",
                    game_of(3, {1, 0, 1}),
                    "GHSAVE01.SAV is damaged - party members 1 and 3 are both in slot 1."},
        RefusalCase{"records missing", "GHSAVE01.SAV", changed(sound, [](auto& g) { g.cut_to = 393 + 2 * 554 + 553; }),
                    "GHSAVE01.SAV is damaged - it holds 2 of its 3 characters."}),
    test_support::NamedAfter<&RefusalCase::what>{});

TEST(ReadPartyList, AcceptsAFileEndingWithItsLastRecord) {
  const fixtures::TempDir saves;
  // The counterpart of the "records missing" case: the last record, slot 59, ends exactly at the
  // end of the file, 393 + 60 * 554 = 33633, and must still be accepted. That size also exceeds a
  // signed 16-bit number.
  const std::string path = saves.write("GHSAVE01.SAV", fixtures::saved_game_bytes(game_of(60, {59})));
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  ASSERT_TRUE(opening);
  const auto reading = data::read_party_list(opening.value(), "GHSAVE01.SAV");
  ASSERT_TRUE(reading) << reading.refusal().message;
  EXPECT_EQ(reading->party_slots, std::vector<int>{59});
}

}  // namespace
