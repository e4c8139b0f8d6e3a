/*
 * Drives the party form through a scripted terminal and checks the screen, the saved game file and
 * the session's party values. A test loads a game, queues keys and probes, and then calls
 * run_command, which plays the queue in order. A probe therefore sees the screen as the keys
 * queued before it left it, and the script itself has to close the boxes and the form it opens.
 * Expected files are built from the same game with other values, so a byte comparison covers the
 * rest of the file too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/edit_party.h"
#include "commands/session_run.h"
#include "data/backups.h"
#include "data/save_layout.h"
#include "editors/character_editor_fixture.h"
#include "kit/colour_roles.h"
#include "support/case_names.h"
#include "support/file_size_limit.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
namespace layout = data::save_layout;

// A game whose header bytes around the six fields are all 0xA5, so that a
// stray write shows.
fixtures::SavedGameFixture party_game(data::PartyValues values) {
  fixtures::SavedGameFixture game = game_of({character("Anna")});
  game.raw_header.fill(0xA5);
  game.party_values = values;
  return game;
}

// The members stand in the order florins, groschens, pfennigs, fame, bank notes, stone quality, so
// fame comes before bank notes although the form shows bank notes first. The six numbers differ,
// so two swapped fields cannot pass unnoticed.
constexpr data::PartyValues kValues{123, 7, 5, 4567, 234, 9};

class PartyEditor : public CharacterEditorTest {
 protected:
  // Thirteen rows from row 5 and 21 columns from column 31 take in the box, which is 12 rows by 20
  // columns, plus one row below it and one column to its right.
  std::vector<std::string> rows_of_form(const test_support::ScriptedTerminal& t) const {
    std::vector<std::string> rows;
    for (int row = 5; row <= 17; ++row) rows.push_back(t.text(row, 31, 21));
    return rows;
  }
  // The probe runs later and writes through the reference, so `screen` must outlive run_command
  // and stays empty until then.
  void note_screen(std::string& screen) {
    terminal.probe([&screen](const test_support::ScriptedTerminal& t) { screen = t.dump(); });
  }
  void expect_help(std::string help) {
    // `help` is copied into the probe, as the parameter is gone by the time the probe runs. The
    // comparison is as long as the text given, so whatever follows it on the row is not checked.
    terminal.probe([help](const test_support::ScriptedTerminal& t) {
      EXPECT_EQ(t.text(24, 0, static_cast<int>(help.size())), help) << t.dump();
    });
  }
  // The file as loaded with the six fields holding `values`.
  fixtures::Bytes with_values(data::PartyValues values) const {
    fixtures::SavedGameFixture game = party_game(values);
    return fixtures::saved_game_bytes(game);
  }
  void quit_form() { terminal.type({keys::escape, letter('y')}); }
  void save_form() { terminal.type({keys::f10, letter('y')}); }
};

TEST_F(PartyEditor, ShowsTheSixValuesOfTheFileInTheirPlaces) {
  load(party_game(kValues));
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    const std::vector<std::string> expected = {
        "┌───Party Editor───┐ ", "│                  │ ", "│   Florins:  123  │ ", "│ Groschens:    7  │ ",
        "│ Pfenniges:    5  │ ", "│ Bank Note:  234  │ ", "│                  │ ", "│      Fame: 4567  │ ",
        "│                  │ ", "│    PStone:    9  │ ", "│                  │ ", "└──────────────────┘ ",
        "                     ",
    };
    EXPECT_EQ(rows_of_form(t), expected) << t.dump();
    // Column 51 is the first one right of the box (31 + 20), and its text is a blank, so the
    // shadow can be told only by its attribute.
    EXPECT_EQ(t.cell(6, 51).attr, kit.colours().attr(kit::colour::shadow)) << "shadow";
    EXPECT_EQ(t.cell(7, 45).attr, kit.colours().attr(kit::colour::current_field));
    EXPECT_EQ(t.text(22, 27, 25), "Press the F10 key to save");
  });
  // Seven texts for six fields: the sixth Tab, from PStone, must come round to florins again.
  for (const char* help : {"Party's Florins.", "Party's Groschens.", "Party's Pfenniges.", "Party's Bank Notes.",
                           "Party's Fame.", "Party's PStone quality.", "Party's Florins."}) {
    expect_help(help);
    terminal.type(keys::tab);
  }
  quit_form();
  commands_test::run_command(kit, state, commands::edit_party);
  EXPECT_EQ(state.party_values, kValues);
}

TEST_F(PartyEditor, CoinsBelowTheNextCoinPassOthersAreHeldWithTheirMessage) {
  struct Case {
    const char* what;
    int tabs;  // from florins to the field
    const char* typed;
    const char* message;  // nullptr: accepted
    data::PartyValues saved;
  };
  // Each limit is tried from both sides: 20 groschens are held and 19 pass, 12 pfennigs are held
  // and 11 pass. Two digits fill these fields, so the check comes without a further key.
  const Case cases[] = {
      {"20 groschens", 1, "20", "Quantity must be between 0 and 19.", kValues},
      {"19 groschens", 1, "19", nullptr, {123, 19, 5, 4567, 234, 9}},
      {"12 pfennigs", 2, "12", "Quantity must be between 0 and 11.", kValues},
      {"11 pfennigs", 2, "11", nullptr, {123, 7, 11, 4567, 234, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(party_game(kValues));
    for (int i = 0; i < c.tabs; ++i) terminal.type(keys::tab);
    terminal.type({letter(c.typed[0]), letter(c.typed[1])});
    // Florins stand on row 7, so one Tab gives row 8 for groschens and two give row 9 for
    // pfennigs. An accepted value moves the cursor one row further down, to 9 or 10.
    const int field_row = 6 + 1 + c.tabs;
    if (c.message) {
      std::string screen;
      note_screen(screen);
      terminal.type(keys::escape);
      terminal.probe([&](const test_support::ScriptedTerminal& t) {
        EXPECT_EQ(t.cursor().row, field_row) << "held in the field";
        EXPECT_EQ(t.text(24, 0, 20), std::string(c.tabs == 1 ? "Party's Groschens.  " : "Party's Pfenniges.  "));
      });
      quit_form();
      // Run inside this branch because the probe holds a reference to `screen`, which ends with
      // the branch.
      commands_test::run_command(kit, state, commands::edit_party);
      EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    } else {
      terminal.probe(
          [&](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.cursor().row, field_row + 1) << t.dump(); });
      save_form();
      commands_test::run_command(kit, state, commands::edit_party);
    }
    EXPECT_EQ(fixtures::read_file(game_path), with_values(c.saved));
  }
}

// The game may hold more than the form lets the user type: such a value is
// shown, passes unchecked while nobody edits it, and is written back as it is.
TEST_F(PartyEditor, AStoredValueOutOfRangeIsKeptWhileUnedited) {
  const data::PartyValues stored{123, 25, 14, 4567, 234, 9};
  load(party_game(stored));
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(8, 33, 15), "Groschens:   25") << t.dump(); });
  // The second and third Tab leave the fields holding 25 and 14, which are over the limits of 19
  // and 11 and would raise the message if unedited values were checked.
  terminal.type({keys::tab, keys::tab, keys::tab});  // through groschens and pfennigs
  save_form();
  commands_test::run_command(kit, state, commands::edit_party);
  EXPECT_TRUE(terminal.beeps().empty()) << "no message box";
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
  EXPECT_EQ(state.party_values, stored);
}

// Exactly the twelve bytes of the six fields change on F10 y, none on
// Escape y.
TEST_F(PartyEditor, AcceptWritesTheSixFieldsAndQuitWritesNothing) {
  struct Case {
    const char* what;
    std::vector<term::Key> keys;
    data::PartyValues in_file;
  };
  // A field typed full passes the cursor on by itself.
  const auto typed = [](std::string text) {
    std::vector<term::Key> keys;
    // `keys::tab` still finds the namespace although the local vector is also called `keys`, since
    // variables are ignored when a name before :: is looked up.
    for (char c : text) keys.push_back(c == '\t' ? keys::tab : letter(c));
    return keys;
  };
  const auto then = [](std::vector<term::Key> keys, std::vector<term::Key> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  const std::vector<term::Key> save{keys::f10, letter('y')};
  const std::vector<term::Key> quit{keys::escape, letter('y')};
  // Typed digits follow the form's order, the expected values the struct's: "9991911888999999"
  // splits into 999, 19, 11, 888, 9999 and 99, while the struct has 9999 ahead of 888. Blanks pad
  // a short number to the full width, so "   1" after four Tabs puts 1 into the four-character
  // fame field.
  const Case cases[] = {
      {"every field", then(typed("9991911888999999"), save), {999, 19, 11, 9999, 888, 99}},
      {"fame alone", then(typed("\t\t\t\t   1"), save), {123, 7, 5, 1, 234, 9}},
      {"nothing typed", save, kValues},
      {"zeros", then(typed("  0 0 0  0   0 0"), save), {}},
      {"quit after typing", then(typed("9991911"), quit), kValues},
      {"quit at once", quit, kValues},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(party_game(kValues));
    for (const term::Key key : c.keys) terminal.type(key);
    commands_test::run_command(kit, state, commands::edit_party);
    const fixtures::Bytes now = fixtures::read_file(game_path);
    ASSERT_EQ(now.size(), game_bytes.size());
    std::vector<std::size_t> changed_offsets;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] != game_bytes[i]) changed_offsets.push_back(i);
    }
    EXPECT_EQ(now, with_values(c.in_file));
    for (std::size_t offset : changed_offsets) {
      // Six bytes from florins on hold the three coins, and the other three fields have two bytes
      // each, 12 in all. Printing the offset tells where a stray write landed.
      const bool in_a_field = (offset >= layout::florins && offset < layout::florins + 6) || offset == layout::fame ||
                              offset == layout::fame + 1 || offset == layout::bank_notes ||
                              offset == layout::bank_notes + 1 || offset == layout::stone_quality ||
                              offset == layout::stone_quality + 1;
      EXPECT_TRUE(in_a_field) << offset;
    }
  }
}

TEST_F(PartyEditor, RefusesWithAMessageAndOpensNoForm) {
  struct Case {
    const char* what;
    // `damage` changes the game before load() is given it, `after_load` acts on the loaded session
    // or its file, and `message` is called after the command has run, so it reads the path as it
    // is then.
    std::function<void(fixtures::SavedGameFixture&)> damage;
    std::function<void()> after_load;
    std::function<std::string()> message;
  };
  const Case cases[] = {
      {"no game loaded", [](auto&) {}, [this] { state.current_game.game_loaded = false; },
       [] { return std::string("No saved game loaded - please load a game first."); }},
      {"file gone", [](auto&) {}, [this] { std::filesystem::remove(game_path); },
       [this] { return open_error_line(game_path, ENOENT); }},
      // Ends inside bank_notes: the values left from another game must not
      // be shown, nor written into this one.
      {"values cut short", [](fixtures::SavedGameFixture& g) { g.cut_to = layout::bank_notes + 1; }, [] {},
       [] { return std::string("The party's values could not be read from ") + kGameFile + "."; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::SavedGameFixture game = party_game(kValues);
    c.damage(game);
    load(game);
    c.after_load();
    const data::PartyValues earlier{1, 2, 3, 4, 5, 6};
    state.party_values = earlier;
    std::string screen;
    note_screen(screen);
    terminal.type(keys::escape);

    commands_test::run_command(kit, state, commands::edit_party);
    EXPECT_NE(screen.find(c.message()), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Party Editor"), std::string::npos) << screen;
    EXPECT_EQ(state.party_values, earlier);
    if (std::filesystem::exists(game_path)) {
      EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
    }
  }
}

// A save that does not happen is reported with its reason, changes nothing
// and keeps the edit in the form: here a file that holds the six fields but
// not a whole header (a full disk, for every writer, in
// writer_guarantees_test.cpp).
TEST_F(PartyEditor, ASaveThatDoesNotHappenIsReportedAndKeepsTheEdit) {
  struct Case {
    const char* what;
    std::optional<std::size_t> cut_to;
    std::optional<std::uint64_t> disk_room;
    const char* reason;
  };
  // Keeping both bytes of stone_quality lets the six values be read and the form open; the missing
  // rest of the header is met only when saving.
  const Case cases[] = {
      {"header cut short", layout::stone_quality + 2, std::nullopt, "beyond the end of the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::SavedGameFixture game = party_game(kValues);
    game.cut_to = c.cut_to;
    load(game);
    state.backups = data::Backups(false);
    terminal.type({letter('9'), letter('9'), letter('9')});
    save_form();
    std::string screen;
    note_screen(screen);
    terminal.type(keys::escape);
    terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(7, 45, 3), "999") << t.dump(); });
    quit_form();
    {
      std::optional<test_support::FileSizeLimit> limit;
      if (c.disk_room) limit.emplace(*c.disk_room);
      commands_test::run_command(kit, state, commands::edit_party);
    }
    EXPECT_NE(screen.find(std::string("Could not save the party to ") + kGameFile + ": " + c.reason), std::string::npos)
        << screen;
    EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
  }
}

TEST_F(PartyEditor, AfterAFailedSaveTheCursorIsWhereItWas) {
  load(party_game(kValues));
  state.backups = data::Backups(false);
  std::optional<test_support::FileSizeLimit> limit;
  term::CursorState at_f10{};
  terminal.type({keys::down, keys::down, keys::right});
  // The limit is set from a probe so that it starts after the form has opened and the cursor has
  // been noted, but before F10. The second probe lifts it again before the form is left.
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    at_f10 = t.cursor();
    limit.emplace(layout::florins);
  });
  save_form();
  terminal.type(keys::escape);  // the message box
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.cursor(), at_f10) << t.dump();
    limit.reset();
  });
  quit_form();
  commands_test::run_command(kit, state, commands::edit_party);
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
}

}  // namespace
}  // namespace editors_test
