/*
 * Drives the equipment grid with scripted keys and compares the rows it leaves, and the screen on
 * the way, with what was loaded. Keys and probes go into one queue before run(), because run()
 * returns only when the grid closes; a probe sees the screen as the keys queued before it left it.
 * Each script therefore ends in accept() or quit(), after an Escape for a message or help box
 * still open. The rows are edited in place, so a probe can read them too, and loaded keeps the
 * copy they are compared with.
 */
#include "editors/equipment_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "data/catalogue.h"
#include "fixtures/fixtures.h"
#include "kit/colour_roles.h"
#include "screen/colour_roles.h"
#include "support/colour_legend.h"
#include "support/keys.h"
#include "support/program_fixture.h"

namespace editors_test {
namespace {

namespace keys = term::keys;
using test_support::letter;
using Rows = std::array<data::EquipmentRow, data::equipment_row_count>;

// The grid's first row is screen row 7; its columns start at screen columns
// 20 (name), 41 (quantity), 46 (quality) and 51 (Wt).
constexpr int kFirstRow = 7;
constexpr int kNameCol = 20;
constexpr int kRowWidth = 33;

// Pads the name with blanks to the full width, so that a whole row can be compared with one the
// grid filled. The numbers stand in another order than in the catalogue: its {"Sword", 3, 8, 40}
// is extra 3, wt 8, quality 40 and, with code 2 and quantity 1, is written here as row_of("Sword",
// 2, 3, 40, 1, 8).
data::EquipmentRow row_of(const std::string& name, int code, int extra, int quality, int quantity, int wt) {
  data::EquipmentRow row{};
  std::string padded = name;
  padded.resize(data::item_name_width, ' ');
  std::copy(padded.begin(), padded.end(), row.row_name.begin());
  row.row_code = static_cast<std::int16_t>(code);
  row.row_extra = static_cast<std::int16_t>(extra);
  row.row_quality = static_cast<std::int16_t>(quality);
  row.row_quantity = static_cast<std::int16_t>(quantity);
  row.row_wt = static_cast<std::int16_t>(wt);
  return row;
}

data::EquipmentRow empty_row() { return row_of("", 0, 0, 0, 0, 0); }

// Row 0 holds a Dagger whose stored quality of 0 no item type gives; row 1
// an entry whose code 300 the catalogue does not name.
class EquipmentEditor : public test_support::ProgramTest {
 protected:
  // An item's code is its place in the catalogue, from 0: Dagger 0, Rope 1, Sword 2. The catalogue
  // gives a Dagger quality 10, so a 0 that survives shows that nothing was looked up again. The
  // copy into loaded comes last; a test that changes rows afterwards must copy again before it
  // compares the two.
  EquipmentEditor() {
    fixtures::CatalogueFixture items;
    items.items = {{"Dagger", 1, 2, 10}, {"Rope", 0, 5, 1}, {"Sword", 3, 8, 40}};
    catalogue = data::parse_catalogue(fixtures::catalogue_bytes(items), "GRIMHOLT.LST").value().catalogue;
    rows.fill(empty_row());
    rows[0] = row_of("Dagger", 0, 1, 0, 3, 2);
    rows[1] = row_of("Unknown #300", 300, 7, 9, 4, 6);
    loaded = rows;
  }

  void run() {
    editors::equipment_editor(kit, catalogue, rows);
  }
  // Only queues the keys, F10 and the y that confirms it, to be read during run().
  void accept() { terminal.type({keys::f10, letter('y')}); }
  void quit() { terminal.type({keys::escape, letter('y')}); }
  // Row ROW of the grid, counted from 0.
  std::string grid_row(int row) const { return terminal.text(kFirstRow + row, kNameCol, kRowWidth); }
  // Reads the colour table as it is at the call, so the answer for one role can differ between a
  // probe and a check after run().
  std::uint8_t attr(int colour) { return kit.colours().attr(colour); }

  data::Catalogue catalogue;
  Rows rows{};
  Rows loaded{};
};

// F1 says how items come and go, with the program's keys, and its box
// still fits above the message line.
TEST_F(EquipmentEditor, KeyHelpSaysHowAnItemIsAddedAndRemoved) {
  terminal.type(keys::f(1));
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    const std::string screen = t.dump();
    EXPECT_NE(screen.find("An item is added in the first empty row (F2 lists the items),"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("and removed by blanking its name (F6)."), std::string::npos) << screen;
    EXPECT_NE(screen.find("A field typed full moves on to the next by itself."), std::string::npos) << screen;
    EXPECT_NE(t.row_text(0).find("╔"), std::string::npos) << screen;
    EXPECT_NE(t.row_text(22).find("╚"), std::string::npos) << screen;
  });
  // This Escape closes the help box; the one in quit() then reaches the grid.
  terminal.type(keys::escape);
  quit();
  run();
  EXPECT_EQ(rows, loaded);
}

TEST_F(EquipmentEditor, ShowsTheItemsWindowInThePopUpColours) {
  // The legend is made inside the probe, since the field colour is 0x1B only while the window is
  // open.
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    // While the window is open the fields not being edited are light cyan on
    // blue; 'F', the current field, looks like the screen around the window.
    const test_support::Legend legend =
        test_support::colour_legend(kit.colours(), {{'p', screen::colour::pop_up},
                                                    {'F', kit::colour::current_field},
                                                    {'f', kit::colour::field},
                                                    {'d', kit::colour::display_only_field},
                                                    {'#', kit::colour::shadow}});
    EXPECT_EQ(attr(kit::colour::field), 0x1B);
    // Rows 4-19, columns 17-56: the window at rows 5-17, columns 18-54, ten
    // grid rows and the shadow.
    EXPECT_EQ(t.text_block(4, 17, 16, 40),
              "                                        \n"
              " ╔═════════════[ Items ]═════════════╗  \n"
              " ║ Description          Qty Qual Wt  ║  \n"
              " ║ Dagger                 3   0    2 ║  \n"
              " ║ Unknown #300           4   9    6 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ║                        0   0    0 ║  \n"
              " ╚═══════════════════════════════════╝  \n"
              "                                        \n"
              "                                        \n");
    // The long F run in the fourth line is the name field of row 0, where the cursor starts; dd
    // marks Wt, columns 51 and 52, which is display only. The shadow lies two columns to the right
    // of the window and one row below it.
    EXPECT_EQ(t.colour_block(4, 17, 16, 40, legend),
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
              "FpppppppppppppppppppppppppppppppppppppFF\n"
              "Fppppppppppppppppppppppppppppppppppppp##\n"
              "FppFFFFFFFFFFFFFFFFFFFppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppfffffffffffffffffffppfffppffpppddpp##\n"
              "Fppppppppppppppppppppppppppppppppppppp##\n"
              "FFF#####################################\n"
              "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n");
    EXPECT_EQ(t.text(24, 0, 26), "Item (press F2 for list). ");
  });
  quit();
  run();
  EXPECT_EQ(attr(kit::colour::field), 0x70) << "black on light grey again";
  EXPECT_EQ(kit.screen().image()[5][18], term::Cell{}) << "taken off the screen";
}

TEST_F(EquipmentEditor, GridScrollsToTheLastRow) {
  rows[63] = row_of("Rope", 1, 0, 1, 2, 5);
  // From row 0, 63 steps reach row 63, the last. Ten rows are in view, so rows 54 to 63 show and
  // row 63 stands at place 9.
  for (int i = 0; i < 63; ++i) terminal.type(keys::down);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(grid_row(9), "Rope                   2   1    5");
    EXPECT_EQ(t.cursor().row, kFirstRow + 9);
    EXPECT_EQ(t.cursor().col, kNameCol);
    EXPECT_EQ(t.text(17, 20, 4), "════") << "the frame below the tenth row";
  });
  quit();
  run();
}

// Sword is the third row of the list; the quantity of an empty row becomes 1.
TEST_F(EquipmentEditor, F2PickFillsTheRowFromTheCatalogue) {
  // Two steps down reach row 2, the first empty one. In the list two more reach Sword; the first
  // Enter picks it and the second moves on from the name.
  terminal.type({keys::down, keys::down, keys::f2, keys::down, keys::down, keys::enter, keys::enter});
  terminal.probe(
      [&](const test_support::ScriptedTerminal&) { EXPECT_EQ(grid_row(2), "Sword                  1  40    8"); });
  accept();
  run();
  EXPECT_EQ(rows[2], row_of("Sword", 2, 3, 40, 1, 8));
}

// Named in other letter case, an item is unknown. Each check shows one
// message box, the kit shows no message of its own, and the cursor stays.
TEST_F(EquipmentEditor, ChecksShowTheirMessageAndKeepTheCursor) {
  struct Case {
    const char* what;
    std::vector<term::Key> keys;
    std::string message;
    int column;
  };
  // Row 0 already holds quality 0, which passes while untouched; the same 0 typed in is refused.
  const Case cases[] = {
      {"name",
       {keys::down, keys::down, keys::f6, letter('d'), letter('a'), letter('g'), letter('g'), letter('e'), letter('r')},
       "Unknown Item - please use F2 key for choices.",
       0},
      {"quantity of 0", {keys::enter, keys::f6, letter('0')}, "Quantity must be between 1 and 255.", 1},
      {"quantity of 256",
       {keys::enter, keys::f6, letter('2'), letter('5'), letter('6')},
       "Quantity must be between 1 and 255.",
       1},
      {"quality of 0", {keys::enter, keys::enter, keys::f6, letter('0')}, "Quality must be between 1 and 99.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.clear_beeps();
    rows = loaded;
    for (term::Key k : c.keys) terminal.type(k);
    terminal.type(keys::tab);
    terminal.probe([&](const test_support::ScriptedTerminal& t) {
      EXPECT_NE(t.row_text(9).find(c.message), std::string::npos) << t.dump();
      EXPECT_NE(t.row_text(10).find("Press ESCape to Continue...."), std::string::npos);
    });
    terminal.type(keys::escape);
    terminal.probe([&](const test_support::ScriptedTerminal& t) {
      EXPECT_EQ(t.row_text(9).find(c.message), std::string::npos) << "box closed";
      EXPECT_EQ(t.row_text(24).find("Invalid entry"), std::string::npos);
      for (const auto& beep : t.beeps()) EXPECT_EQ(beep.hz, 100) << "the message box's beep only";
    });
    quit();
    run();
    EXPECT_EQ(rows, loaded) << "abandoned";
  }
}

TEST_F(EquipmentEditor, NumbersOfARowWithoutANameAreNotChecked) {
  // Row 2 has no name. Its zeros would be refused in a named row; here each Tab moves on, and from
  // quality straight to the next row's name, as Wt takes no cursor.
  terminal.type({keys::down, keys::down, keys::enter, keys::f6, letter('0'), keys::tab, keys::f6, letter('0')});
  terminal.type(keys::tab);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.cursor().row, kFirstRow + 3) << "on to the next row";
    EXPECT_EQ(t.cursor().col, kNameCol);
  });
  accept();
  run();
  EXPECT_EQ(rows, loaded);
}

TEST_F(EquipmentEditor, BlankingANameZeroesItsRowAtOnce) {
  terminal.type({keys::f6, keys::tab});
  terminal.probe(
      [&](const test_support::ScriptedTerminal&) { EXPECT_EQ(grid_row(0), "                       0   0    0"); });
  accept();
  run();
  EXPECT_EQ(rows[0], empty_row());
  // Row 1 keeps its place; the gap above it is not closed up.
  EXPECT_EQ(rows[1], loaded[1]);
}

// Through every cell of both rows: nothing typed, nothing checked or changed.
TEST_F(EquipmentEditor, UntouchedRowsSurviveAnAcceptedRunAsLoaded) {
  // Three fields a row take the cursor, so six Tabs cross both rows. They pass quality 0 and the
  // name Unknown #300, which would both be refused if typed.
  for (int i = 0; i < 6; ++i) terminal.type(keys::tab);
  accept();
  run();
  EXPECT_EQ(rows, loaded);
}

TEST_F(EquipmentEditor, RenamingARowResetsItsQualityAndKeepsItsQuantity) {
  // The unknown row becomes an ordinary one; the Dagger becomes Rope.
  terminal.type({keys::f6});
  terminal.type_text("Rope");
  terminal.type({keys::tab, keys::tab, keys::tab, keys::f6});
  terminal.type_text("Sword");
  terminal.type(keys::tab);
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    EXPECT_EQ(grid_row(0), "Rope                   3   1    5");
    EXPECT_EQ(grid_row(1), "Sword                  4  40    8");
  });
  accept();
  run();
  EXPECT_EQ(rows[0], row_of("Rope", 1, 0, 1, 3, 5));
  EXPECT_EQ(rows[1], row_of("Sword", 2, 3, 40, 4, 8));
}

// A quantity typed into an empty row stays on show, as typed, when a name
// follows.
TEST_F(EquipmentEditor, TypedQuantityStaysWhenTheNameChangesAfterIt) {
  // Enter leads to the quantity and Shift-Tab back to the name, so the 7 is in place before the
  // name is checked.
  terminal.type({keys::enter, keys::f6, letter('7'), keys::shift_tab, keys::f6});
  terminal.type_text("Sword");
  terminal.type(keys::tab);
  // The 7 stands where it was typed, in column 41; a number the grid writes itself ends in column
  // 43.
  terminal.probe(
      [&](const test_support::ScriptedTerminal&) { EXPECT_EQ(grid_row(0), "Sword                7    40    8"); });
  accept();
  run();
  EXPECT_EQ(rows[0], row_of("Sword", 2, 3, 40, 7, 8));
}

TEST_F(EquipmentEditor, EscapeRestoresEveryRow) {
  rows[63] = row_of("Rope", 1, 0, 1, 2, 5);
  loaded = rows;
  terminal.type({keys::f6});
  terminal.type_text("Sword");
  // Three Tabs reach the name of row 1, which F6 and Tab blank. The End and Home presses then
  // carry the cursor to the name of row 63, which is blanked the same way.
  terminal.type({keys::tab, keys::tab, keys::tab, keys::f6, keys::tab, keys::end, keys::end, keys::end, keys::end,
                 keys::home, keys::home, keys::f6, keys::tab});
  terminal.probe([&](const test_support::ScriptedTerminal&) {
    // The probe reads the rows while the grid is still open: all three edits are already in them,
    // so quit() has to bring the old values back rather than merely drop a draft.
    EXPECT_EQ(rows[0].row_code, 2) << "the checks change the rows at once";
    EXPECT_EQ(rows[1], empty_row());
    EXPECT_EQ(rows[63], empty_row());
  });
  quit();
  run();
  EXPECT_EQ(rows, loaded);
}

TEST_F(EquipmentEditor, UnknownItemTypedByHandIsRefused) {
  // Row 1 shows this very name and passes while untouched; typed into row 2 it is checked against
  // the catalogue and not found.
  terminal.type({keys::down, keys::down, keys::f6});
  terminal.type_text("Unknown #300");
  terminal.type(keys::tab);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("Unknown Item - please use F2 key for choices."), std::string::npos);
  });
  terminal.type(keys::escape);
  quit();
  run();
  EXPECT_EQ(rows, loaded);
}

}  // namespace
}  // namespace editors_test
