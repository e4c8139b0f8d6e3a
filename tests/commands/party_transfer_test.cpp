/*
 * Runs the party transfer command on two saved games in a scratch directory and compares the files
 * byte for byte with what they should hold afterwards. A test writes both games, loads the source
 * into the program state, queues keys and screen probes on a scripted terminal, and only then runs
 * the command, which uses up that script in order. A probe therefore sees the screen that the keys
 * queued before it led to. Expected files are computed from the bytes noted before the run. Later
 * tests hold another lock on the destination or kill the transfer at successive file calls and
 * then run the recovery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/session_run.h"
#include "commands/transfer_party.h"
#include "data/backups.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/save_layout.h"
#include "data/save_recovery.h"
#include "platform/file_lock.h"
#include "fixtures/fixtures.h"
#include "kit/colour_roles.h"
#include "support/case_names.h"
#include "support/file_call_faults.h"
#include "support/file_size_limit.h"
#include "support/keys.h"
#include "support/program_fixture.h"

namespace {

namespace keys = term::keys;
namespace layout = data::save_layout;
using test_support::letter;

// The two sets differ in every field, so a value that was copied, or wrongly left alone, shows up
// in a comparison.
constexpr data::PartyValues kSourceValues{301, 11, 7, 2500, 40, 3};
constexpr data::PartyValues kDestinationValues{5, 1, 2, 60, 7, 1};
constexpr std::string_view kSourceLine = "GHSAVE1.SAV  Src Road";

// A game of `characters` records named after `prefix`, its header bytes
// filled with `fill`, so that every byte says which file it came from.
fixtures::SavedGameFixture game(const std::string& prefix, int characters, std::vector<int> party,
                                data::PartyValues values, std::uint8_t fill) {
  fixtures::SavedGameFixture g;
  g.game_name = prefix + " Road";
  // The fill goes in before the party values and slots are turned into bytes by the fixture, so
  // header bytes that no field sets still tell the two files apart.
  g.raw_header.fill(fill);
  g.party_values = values;
  g.party_slots = std::move(party);
  for (int i = 0; i < characters; ++i) {
    fixtures::CharacterFixture c;
    c.name = prefix + std::to_string(i);
    c.age = 20 + i;
    // Each record gets a fill of its own. In the copy table the source has 0x11 to 0x14 for its
    // four characters and the destination 0x40 to 0x46 for its seven. Keep such ranges apart, or a
    // record copied to the wrong slot could pass as the right one.
    c.raw.fill(static_cast<std::uint8_t>(fill + i));
    g.characters.push_back(c);
  }
  return g;
}

// Copies a range to the same offset in the other buffer. Nothing is checked here, so both buffers
// must reach at least offset + count.
void copy_bytes(const fixtures::Bytes& from, fixtures::Bytes& to, std::uint64_t offset, std::size_t count) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), count,
              to.begin() + static_cast<std::ptrdiff_t>(offset));
}

// What a whole transfer makes of the destination, worked out from the bytes
// of both files alone.
fixtures::Bytes transferred(const fixtures::Bytes& source, fixtures::Bytes destination,
                            const std::vector<int>& source_slots, const std::vector<int>& destination_slots,
                            bool fame_and_fortune) {
  if (fame_and_fortune) {
    // The coins go as one run of six bytes starting at the florins, while the three values below
    // go two bytes each. The kill test counts these as four separate writes.
    copy_bytes(source, destination, layout::florins, 6);
    for (std::uint64_t offset : {layout::fame, layout::bank_notes, layout::stone_quality}) {
      copy_bytes(source, destination, offset, 2);
    }
  }
  // This block moves whatever the answer about fame was.
  copy_bytes(source, destination, layout::party_block, layout::party_block_size);
  // Slots are paired by their position in the two party lists. With source {2, 0, 1} and
  // destination {6, 4, 2, 0, 1}, record 2 goes to record 6, 0 to 4 and 1 to 2, while destination
  // records 0 and 1 stay as they are. The destination list must be at least as long as the source
  // list.
  for (std::size_t i = 0; i < source_slots.size(); ++i) {
    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(layout::record_offset(source_slots[i])),
                layout::record_size,
                destination.begin() + static_cast<std::ptrdiff_t>(layout::record_offset(destination_slots[i])));
  }
  // The destination came in by value, so the caller's bytes from before the transfer are still
  // intact for other comparisons.
  return destination;
}

class PartyTransfer : public test_support::ProgramTest {
 protected:
  // The current game GHSAVE1.SAV, loaded as "Load  " loads it, and a
  // destination GHSAVE2.SAV.
  void make_games(const fixtures::SavedGameFixture& source, const fixtures::SavedGameFixture& destination) {
    // Writing the same two names again replaces the files of the previous round, which lets the
    // table tests call this once per case.
    source_path = dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(source));
    destination_path = dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(destination));
    // Read back from disk after writing, so later comparisons are file against file. A test that
    // rewrites the source afterwards has to refresh source_before itself.
    source_before = fixtures::read_file(source_path);
    destination_before = fixtures::read_file(destination_path);
  }
  void load_source() {
    // The form's list is filled from state.games, so any extra file a test wants listed must be on
    // disk before this call.
    state.games = data::list_saved_games(saves, data::read_saves_folder(saves));
    auto selected = data::select_saved_game(saves, "GHSAVE1.SAV");
    // A fatal assertion needs a function that returns void, and it leaves this helper only, not
    // the test that called it.
    ASSERT_TRUE(selected) << selected.refusal().message;
    data::CurrentGame& current = state.current_game;
    current.game_loaded = true;
    current.display_line = kSourceLine;
    current.game_path = selected->game_path;
    current.party = selected->party;
    // The copy below takes the eleven letters without a terminator. Clearing the array first
    // supplies the zero that ends the name and removes whatever an earlier case had selected.
    std::fill(current.selected_file.begin(), current.selected_file.end(), '\0');
    std::copy_n("GHSAVE1.SAV", 11, current.selected_file.begin());
  }

  // Closes the list that opens by itself, types the name and accepts it.
  void choose(const std::string& name) {
    // The field opens with the current game's name in it. F6 empties it, which the refusal case
    // with nothing typed relies on: it expects to be told that no name was given.
    terminal.type({keys::escape, keys::f6});
    terminal.type_text(name);
    terminal.type(keys::enter);
  }
  void note_screen(std::string& screen) {
    // The probe keeps a reference to the string and fills it only when the script gets there, so
    // the string must live until the command has run.
    terminal.probe([&screen](const test_support::ScriptedTerminal& t) { screen = t.dump(); });
  }
  // Notes the screen the keys typed so far lead to, answers it with
  // `answer` and runs the transfer: the screen noted.
  std::string transfer_noting_screen(term::Key answer) {
    std::string screen;
    // The probe has to be queued before the answer, because the answer takes the noted screen
    // down.
    note_screen(screen);
    terminal.type(answer);
    commands_test::run_command(kit, state, commands::transfer_party);
    return screen;
  }

  std::string source_path;
  std::string destination_path;
  // What the two files held before the command ran. Every check for an untouched file, and every
  // expected result, starts from these.
  fixtures::Bytes source_before;
  fixtures::Bytes destination_before;
};

TEST_F(PartyTransfer, TheDestinationFormHasItsLabelAndNoShadow) {
  make_games(game("Src", 3, {0}, kSourceValues, 0x11), game("Dst", 3, {0}, kDestinationValues, 0x22));
  load_source();
  // No key is queued ahead of this probe, so it sees the form exactly as it opens.
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.cell(9, 7).ch, 0xC9) << t.dump();
    EXPECT_EQ(t.cell(9, 70).ch, 0xBB);
    // The form's right edge is at column 70, so one column further right and one row down is where
    // a shadow would fall.
    EXPECT_NE(t.cell(10, 71).attr, kit.colours().attr(kit::colour::shadow)) << "no shadow";
    // The 31 columns are 19 for the label with its blank and 12 for the name field, in which the
    // eleven letters of the current game leave one blank.
    EXPECT_EQ(t.text(11, 9, 31), "Transfer party to: GHSAVE1.SAV ");
    EXPECT_NE(t.dump().find("GHSAVE2.SAV  Dst Road"), std::string::npos) << "the list opens by itself";
  });
  // This Escape closes only the list. The prompt of the form itself can then be read on row 24,
  // and the second Escape cancels the form.
  terminal.type(keys::escape);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 75),
              "Name of saved game file to transfer to - Enter to accept, Escape to cancel.");
  });
  terminal.type(keys::escape);
  commands_test::run_command(kit, state, commands::transfer_party);
  // Cancelling leaves the current game's name selected and the destination untouched.
  EXPECT_EQ(std::string(state.current_game.selected_file.data()), "GHSAVE1.SAV");
  EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
}

TEST_F(PartyTransfer, WithNoGameLoadedSaysSoAndOpensNothing) {
  // load_source is left out on purpose here: both files exist, but the state has no current game.
  // The form must not appear at all, so the only key needed is the one that closes the message.
  make_games(game("Src", 2, {0}, kSourceValues, 0x11), game("Dst", 2, {1}, kDestinationValues, 0x22));
  const std::string screen = transfer_noting_screen(keys::escape);
  EXPECT_NE(screen.find("No saved game loaded - please load a game first."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Transfer party to"), std::string::npos) << screen;
  EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
}

// One transfer in the table below. The answer is present exactly when the question about fame
// should come, and the message exactly when the transfer should be refused.
struct CopyCase {
  const char* what;
  std::vector<int> source_slots;
  std::vector<int> destination_slots;
  std::optional<term::Key> answer;  // nothing: the question must not come
  bool fame_and_fortune;
  const char* message;  // nullptr: the transfer goes through
};

// Both files byte for byte: the source never changes; the destination gets
// what the transfer copies and nothing else.
TEST_F(PartyTransfer, CopiesThePartyIntoTheDestinationsMembers) {
  // The slots are out of order and differ between the files, so a copy that ignored the lists and
  // kept record numbers would fail. Lower and upper case Y both count as yes, and Escape counts as
  // no. The party of 0 still moves the values and the party block, but no record. Four members
  // into three places is refused before any question.
  const CopyCase cases[] = {
      {"3 into 5 with Y", {2, 0, 1}, {6, 4, 2, 0, 1}, letter('y'), true, nullptr},
      {"3 into 5 with N", {2, 0, 1}, {6, 4, 2, 0, 1}, letter('n'), false, nullptr},
      {"3 into 5 with Escape", {2, 0, 1}, {6, 4, 2, 0, 1}, keys::escape, false, nullptr},
      {"equal sizes", {1, 3}, {5, 6}, letter('Y'), true, nullptr},
      {"a party of 0", {}, {3}, letter('y'), true, nullptr},
      {"4 into 3",
       {0, 1, 2, 3},
       {0, 1, 2},
       std::nullopt,
       false,
       "Insufficent character slots to transfer party - need 4 in party to xfer to."},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    make_games(game("Src", 4, c.source_slots, kSourceValues, 0x11),
               game("Dst", 7, c.destination_slots, kDestinationValues, 0x40));
    load_source();
    // Reset for each case, because a yes in an earlier one has replaced the values. Starting from
    // the destination's values makes it visible whether this case took over the source's.
    state.party_values = kDestinationValues;
    choose("GHSAVE2.SAV");
    if (c.answer) {
      terminal.probe([](const test_support::ScriptedTerminal& t) {
        EXPECT_EQ(t.text(12, 22, 34), " Transfer Fame and Fortune (Y/N)? ") << t.dump();
      });
      // The x is not an answer and must leave the question standing. If it were taken for one, the
      // real answer would be spent on the next box.
      terminal.type({letter('x'), *c.answer});
    }
    // A refusal is closed with Escape, while z shows that an ordinary letter is enough to close
    // the final box.
    const std::string screen = transfer_noting_screen(c.message ? keys::escape : letter('z'));

    EXPECT_EQ(fixtures::read_file(source_path), source_before);
    if (c.message) {
      EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
      EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
    } else {
      EXPECT_NE(screen.find("     Party transfered      "), std::string::npos) << screen;
      EXPECT_EQ(fixtures::read_file(destination_path), transferred(source_before, destination_before, c.source_slots,
                                                                   c.destination_slots, c.fame_and_fortune));
    }
    // The values in memory follow the answer just as the file does: the source's after a yes,
    // otherwise unchanged.
    EXPECT_EQ(state.party_values, c.fame_and_fortune ? kSourceValues : kDestinationValues);
    // The chosen name stays selected even when the transfer was refused, while the path and the
    // loaded flag still belong to the source game.
    EXPECT_EQ(std::string(state.current_game.selected_file.data()), "GHSAVE2.SAV");
    EXPECT_EQ(state.current_game.game_path, source_path);
    EXPECT_TRUE(state.current_game.game_loaded);
  }
}

TEST_F(PartyTransfer, TheClosingBoxStandsAtRowSixteen) {
  make_games(game("Src", 2, {0}, kSourceValues, 0x11), game("Dst", 2, {1}, kDestinationValues, 0x22));
  load_source();
  choose("GHSAVE2.SAV");
  terminal.type(letter('n'));
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // The corners at columns 25 and 53 leave 27 columns between them, 26 to 52, which is the width
    // of both texts checked below.
    EXPECT_EQ(t.cell(16, 25).ch, 0xC9) << t.dump();
    EXPECT_EQ(t.cell(19, 53).ch, 0xBC);
    EXPECT_EQ(t.text(17, 26, 27), "     Party transfered      ");
    EXPECT_EQ(t.text(18, 26, 27), " Press any key to continue ");
  });
  terminal.type(keys::f7);  // any key at all
  commands_test::run_command(kit, state, commands::transfer_party);
}

TEST_F(PartyTransfer, CharactersPastTheEndOfTheNameAreDropped) {
  make_games(game("Src", 2, {0}, kSourceValues, 0x11), game("Dst", 2, {1}, kDestinationValues, 0x22));
  load_source();
  // Fourteen characters are typed: the eleven of the name, two blanks and an x. The field holds
  // twelve, so the second blank and the x are dropped, and the blank that did fit must not become
  // part of the file name.
  choose("GHSAVE2.SAV  x");
  terminal.type(letter('n'));
  const std::string screen = transfer_noting_screen(letter('z'));
  EXPECT_NE(screen.find("     Party transfered      "), std::string::npos) << screen;
  EXPECT_EQ(fixtures::read_file(destination_path), transferred(source_before, destination_before, {0}, {1}, false));
  // One beep for each of the two dropped characters.
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>{{10, 100}, {10, 100}}));
}

// The backup and the copy keep the program from reading keys for a while:
// the answered question is off the terminal before either begins.
TEST_F(PartyTransfer, TheScreenIsShownBeforeTheCopy) {
  make_games(game("Src", 2, {0}, kSourceValues, 0x11), game("Dst", 2, {1}, kDestinationValues, 0x22));
  load_source();
  std::vector<std::string> screens;
  // The callback runs at every flush, so the destination is compared at that very moment. It holds
  // references to locals of this test, which must outlive the command.
  terminal.watch_flushes([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
    screens.push_back(t.dump());
  });
  choose("GHSAVE2.SAV");
  terminal.type({letter('y'), letter('z')});
  commands_test::run_command(kit, state, commands::transfer_party);
  // Exactly one flush is expected in the whole run, the one between the answer and the first
  // write.
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].find("Transfer Fame and Fortune"), std::string::npos) << screens[0];
  // The copy did take place afterwards. Without this check, a command that never wrote would
  // satisfy the comparison made at the flush.
  EXPECT_NE(fixtures::read_file(destination_path), destination_before);
}

// One refused destination. The prepare step gets the saves directory with its trailing separator,
// since file names are appended directly to it.
struct RefusalCase {
  const char* what;
  std::function<void(const std::string& saves_dir)> prepare;
  const char* typed;
  const char* message;
  bool game_stays_loaded;
};

// Nothing is written to either file, whatever the refusal.
TEST_F(PartyTransfer, RefusesBeforeWritingAnything) {
  // Builds a prepare step that writes GHSAVE3.SAV from a sound game of three characters with one
  // change made to it. The change is captured by value because the returned function runs long
  // after this call has ended.
  const auto destination_with = [](std::function<void(fixtures::SavedGameFixture&)> change) {
    return [change](const std::string& in) {
      fixtures::SavedGameFixture g = game("Bad", 3, {0, 1, 2}, kDestinationValues, 0x33);
      change(g);
      fixtures::write_file(in + "GHSAVE3.SAV", fixtures::saved_game_bytes(g));
    };
  };
  // Messages count party members from 1 but slots from 0. A file cut ten bytes into record 2 has
  // records 0 and 1 whole, hence 2 of its 3 characters. With {1, 1, 1} only the first clashing
  // pair, members 1 and 2, is named. Only the missing file also unloads the current game.
  const RefusalCase cases[] = {
      {"the current game by name", [](auto&) {}, "GHSAVE1.SAV", "Can not transfer to same file!", true},
      {"the current game in other case", [](auto&) {}, "ghsave1.sav", "Can not transfer to same file!", true},
      {"a link to the current game",
       [](const std::string& in) { std::filesystem::create_symlink(in + "GHSAVE1.SAV", in + "GHSAVE3.SAV"); },
       "GHSAVE3.SAV", "Can not transfer to same file!", true},
      {"a hard link to the current game",
       [](const std::string& in) { std::filesystem::create_hard_link(in + "GHSAVE1.SAV", in + "GHSAVE3.SAV"); },
       "GHSAVE3.SAV", "Can not transfer to same file!", true},
      {"too short for a party list", destination_with([](auto& g) { g.cut_to = layout::party_size; }), "GHSAVE3.SAV",
       "GHSAVE3.SAV is damaged - it is too short for a saved game.", true},
      {"a party above 5", destination_with([](auto& g) { g.party_size = 6; }), "GHSAVE3.SAV",
       "GHSAVE3.SAV is damaged - its party has 6 members, room for 5.", true},
      {"a member beyond the characters", destination_with([](auto& g) {
         // Three characters occupy slots 0 to 2, so slot 3 is the first one out of range, and it
         // belongs to the second member.
         g.party_slots = {0, 3, 1};
       }),
       "GHSAVE3.SAV", "GHSAVE3.SAV is damaged - party member 2 is in slot 3 of 3.", true},
      {"one slot three times", destination_with([](auto& g) { g.party_slots = {1, 1, 1}; }), "GHSAVE3.SAV",
       "GHSAVE3.SAV is damaged - party members 1 and 2 are both in slot 1.", true},
      {"records missing", destination_with([](auto& g) { g.cut_to = layout::record_offset(2) + 10; }), "GHSAVE3.SAV",
       "GHSAVE3.SAV is damaged - it holds 2 of its 3 characters.", true},
      {"no characters", destination_with([](auto& g) {
         g.character_count = 0;
         // The party is emptied as well, so that the lack of characters is the only thing left to
         // refuse.
         g.party_size = 0;
       }),
       "GHSAVE3.SAV", "GHSAVE3.SAV: No characters found for this game", true},
      {"a backup, before the question of fame",
       [](const std::string& in) {
         // The game inside is sound, so the refusal can only come from the file's name.
         fixtures::write_file(in + "GHSAVE3.BAK",
                              fixtures::saved_game_bytes(game("Bak", 3, {0, 1, 2}, kDestinationValues, 0x44)));
       },
       "GHSAVE3.BAK", "GHSAVE3.BAK is a backup; copy it to a .SAV name to change it.", true},
      {"no such file", [](auto&) {}, "GHSAVE9.SAV", "GHSAVE9.SAV: No such file or directory", false},
      {"no name", [](auto&) {}, "", "No file name given.", true},
      {"not a plain file name", [](auto&) {}, "../X.SAV", "\"../X.SAV\" is not the name of a file", true},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    make_games(game("Src", 3, {0, 1}, kSourceValues, 0x11), game("Dst", 3, {2, 1}, kDestinationValues, 0x22));
    // Runs after the two games exist, because the links point at GHSAVE1.SAV, and before loading,
    // so that the list knows the new file.
    c.prepare(saves);
    const std::string typed_path = saves + c.typed;
    // Notes the typed file when there is one, to prove that it was not written either. The check
    // follows links, so for the linked cases this holds the source's own bytes. An empty name
    // gives the directory itself, which is not a regular file and leaves this empty.
    const std::optional<fixtures::Bytes> third =
        std::filesystem::is_regular_file(typed_path) ? std::optional(fixtures::read_file(typed_path)) : std::nullopt;
    load_source();
    choose(c.typed);
    const std::string screen = transfer_noting_screen(keys::escape);
    EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    EXPECT_EQ(state.current_game.game_loaded, c.game_stays_loaded);
    // Unloaded, the game is no longer named either.
    EXPECT_EQ(state.current_game.display_line, c.game_stays_loaded ? kSourceLine : "None Selected");
    EXPECT_EQ(fixtures::read_file(source_path), source_before);
    EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
    if (third) {
      EXPECT_EQ(fixtures::read_file(typed_path), *third);
    }
    // The next case must start without these files, and creating a link over an existing name
    // would throw. Removing a link leaves the game it points to in place, and removing a name that
    // does not exist is no error.
    std::filesystem::remove(saves + "GHSAVE3.SAV");
    std::filesystem::remove(saves + "GHSAVE3.BAK");
  }
}

// GHSAVE2.SAV and GHSAVE2.sav each get a backup of their own.
TEST_F(PartyTransfer, ADestinationWhoseNameDiffersOnlyInCaseGetsABackupOfItsOwn) {
  make_games(game("Src", 2, {0, 1}, kSourceValues, 0x11), game("Dst", 2, {1, 0}, kDestinationValues, 0x22));
  const std::string other_path =
      dir.write("SAVES/GHSAVE2.sav", fixtures::saved_game_bytes(game("Oth", 2, {0, 1}, kDestinationValues, 0x55)));
  // Noted after writing, as make_games does for its own two files, because the backup is compared
  // with exactly these bytes.
  const fixtures::Bytes other_before = fixtures::read_file(other_path);
  load_source();
  choose("GHSAVE2.SAV");
  // The Enter after the answer closes the final box. The source stays the current game, so the
  // second transfer can follow without loading again.
  terminal.type({letter('n'), keys::enter});
  commands_test::run_command(kit, state, commands::transfer_party);
  // The field takes upper case only: the other spelling is chosen from the
  // list, where it is the last row.
  terminal.type({keys::end, keys::enter, keys::enter, letter('n'), keys::enter});
  commands_test::run_command(kit, state, commands::transfer_party);
  EXPECT_NE(fixtures::read_file(other_path), other_before);
  // Each backup must hold its own file as it was before its own transfer. With one name shared
  // between the two, one of these comparisons would fail.
  EXPECT_EQ(fixtures::read_file(saves + "GHSAVE2.bak"), other_before);
  EXPECT_EQ(fixtures::read_file(data::backup_path(destination_path)), destination_before);
}

// A member's record cut short in the source since it was loaded: nothing of
// the party goes into the destination.
TEST_F(PartyTransfer, ASourceThatCannotBeReadWholeWritesNothing) {
  make_games(game("Src", 3, {0, 2}, kSourceValues, 0x11), game("Dst", 3, {1, 0}, kDestinationValues, 0x22));
  load_source();
  // The cut comes after loading, so only the command itself meets it. The first member's record 0
  // is still whole and the second's, record 2, ends after 100 bytes. A transfer that wrote each
  // record as soon as it was read would already have changed the destination.
  fixtures::SavedGameFixture cut = game("Src", 3, {0, 2}, kSourceValues, 0x11);
  cut.cut_to = layout::record_offset(2) + 100;
  fixtures::write_file(source_path, fixtures::saved_game_bytes(cut));
  // The cut file is the new starting point for the check that the source is left alone.
  source_before = fixtures::read_file(source_path);
  state.party_values = kDestinationValues;
  choose("GHSAVE2.SAV");
  terminal.type(letter('y'));
  const std::string screen = transfer_noting_screen(keys::escape);
  EXPECT_NE(screen.find("The party could not be read whole from GHSAVE1.SAV; nothing was written."), std::string::npos)
      << screen;
  EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
  EXPECT_EQ(fixtures::read_file(source_path), source_before);
  // The question was answered with yes, yet the values in memory must not change when the transfer
  // fails.
  EXPECT_EQ(state.party_values, kDestinationValues);
}

}  // namespace

namespace {

// A kill at every call of a transfer's write (before it, and half-way
// through each write), then a start: the destination is whole as it was,
// the start says so naming it, and no journal is left; or, killed only once
// the journal was gone, it holds the whole transfer and nothing is said.
TEST_F(PartyTransfer, AKillAtEveryWriteIsUndoneWholeAtTheNextStart) {
  // Does one complete transfer from fresh files through the given file calls. It is used once to
  // record the calls and then once for each kill.
  const auto run_transfer = [this](const platform::FileSystemCalls& calls) {
    make_games(game("Src", 2, {0, 1}, kSourceValues, 0x11), game("Dst", 3, {2, 0}, kDestinationValues, 0x22));
    // Without this the backup of the previous round would still be on disk, and the sequence of
    // calls could differ from the recorded one.
    std::filesystem::remove(data::backup_path(destination_path));
    // A run of its own each time: each makes the backup, through the same calls.
    state.backups = data::Backups();
    load_source();
    state.file_calls = &calls;
    choose("GHSAVE2.SAV");
    // The Escape closes whichever box ends the run, the one for success or the one for a failure.
    terminal.type({letter('y'), keys::escape});
    commands_test::run_command(kit, state, commands::transfer_party);
    // The calls object belongs to the caller and may be gone after this round, so the state must
    // not keep pointing at it.
    state.file_calls = &platform::system_file_calls();
  };
  // A first run without a fault records the name of each file call in order. The positions in this
  // list are the points at which the later runs are killed.
  test_support::FileCallFaults counting;
  run_transfer(counting);
  const std::vector<std::string> calls = counting.calls();
  const fixtures::Bytes whole_transfer = transferred(source_before, destination_before, {0, 1}, {2, 0}, true);
  ASSERT_EQ(fixtures::read_file(destination_path), whole_transfer);
  // The seven places are the coins, fame, bank notes, stone quality, the party block and two
  // records.
  ASSERT_EQ(std::count(calls.begin(), calls.end(), "write"), 1 + 7) << "the journal, then seven places";

  // The position of the first removal, which is the journal's. A run killed at any later call has
  // finished the transfer.
  const auto journal_removal =
      static_cast<std::size_t>(std::find(calls.begin(), calls.end(), "remove") - calls.begin());
  // Counts the runs that recovery had to undo. The check after the loop wants at least 14, seven
  // writes each stopped before and half-way, so the loop cannot pass by never leaving a journal.
  int put_back = 0;
  // The last round, one past the final call, is never killed and covers a transfer that runs to
  // its end.
  for (std::size_t at = 0; at <= calls.size(); ++at) {
    for (const bool half_way : {false, true}) {
      // Only a write can stop half-way. The bound is tested first because there is no call at the
      // last position.
      if (half_way && (at == calls.size() || calls[at] != "write")) continue;
      SCOPED_TRACE("killed at call " + std::to_string(at) + (half_way ? ", half-way" : ""));
      const test_support::FileCallFaults dying = test_support::FileCallFaults::killed({at, half_way});
      run_transfer(dying);
      const bool journal_left = std::filesystem::exists(saves + ".GHSAVE2.SAV.journal");

      // Recovery goes through the real file calls, as a new start of the program would, and reads
      // the folder again to find the hidden names left there.
      const std::vector<std::string> messages = data::recover_interrupted_saves(
          saves, data::read_saves_folder(saves).hidden_names, platform::system_file_calls());
      const fixtures::Bytes now = fixtures::read_file(destination_path);
      // A kill comes before its call, so a run stopped at the removal itself still leaves the
      // journal and ends up here. That is why the other branch asks for a position strictly after
      // the removal.
      if (journal_left) {
        ++put_back;
        EXPECT_EQ(now, destination_before);
        EXPECT_EQ(messages,
                  std::vector<std::string>{"GHSAVE2.SAV is back as it was before its last save, which was cut short."});
      } else {
        // Before the journal was whole nothing was written; after it went, all.
        EXPECT_EQ(now, at > journal_removal ? whole_transfer : destination_before);
        EXPECT_TRUE(messages.empty());
      }
      // Looks at every name in the folder, so any other hidden leftover is caught along with the
      // journal.
      for (const auto& entry : std::filesystem::directory_iterator(saves)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path() << " left";
      }
    }
  }
  // From the journal's rename to its removal: every write of the transfer.
  EXPECT_GE(put_back, 7 * 2);
}

}  // namespace

namespace {

// A destination that another copy of the editor has loaded is not written,
// nor backed up.
TEST_F(PartyTransfer, ADestinationAnotherCopyHoldsIsRefused) {
  make_games(game("Src", 2, {0, 1}, kSourceValues, 0x11), game("Dst", 3, {2, 0}, kDestinationValues, 0x22));
  load_source();
  // The lock lasts as long as this object, so it must stay in scope until the command has run. It
  // is taken in the same process and still has to count as another copy's.
  const platform::Outcome<platform::FileLock> other_copy = platform::FileLock::take(destination_path);
  ASSERT_TRUE(other_copy);
  choose("GHSAVE2.SAV");
  // The question about fame comes before this refusal, unlike those for a bad name or a damaged
  // file, so it needs an answer first.
  terminal.type(letter('y'));
  const std::string screen = transfer_noting_screen(keys::escape);
  EXPECT_NE(screen.find("GHSAVE2.SAV is open in another copy of the editor - it cannot be saved."), std::string::npos)
      << screen;
  EXPECT_EQ(fixtures::read_file(destination_path), destination_before);
  // The lock has to be tried before the backup is made, or a backup would be left behind by a
  // transfer that never happened.
  EXPECT_FALSE(std::filesystem::exists(data::backup_path(destination_path)));
}

}  // namespace
