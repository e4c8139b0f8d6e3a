/*
 * Checks the help that F1 opens over a form, a menu or a choice list, and the functions that make
 * its rows and notes from the bound keys. The KeyHelpTest cases first queue keys and probes on a
 * scripted terminal; the run at the end of the test works through them in that order, each probe
 * seeing the screen at its place in the queue. So press_f1_expecting has to be called before the
 * run, at the point of the script where F1 is wanted. The plain TEST cases need no screen and
 * compare returned rows and sentences.
 */
#include "kit/key_help.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "kit/choice_list.h"
#include "kit/menu.h"
#include "platform/text_list.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;

// Where a terminal keeps F10 or F1 for itself, the help names the Alt keys.
const std::string kAltDigits = "║ Alt+0 does what F10 does, Alt+1 to Alt+9 what F1 to F9 do.";

// The screen and the cursor before F1, compared with them after Escape.
struct Snapshot {
  term::ScreenImage image;
  term::CursorState cursor;
};

struct KeyHelpTest : FormFixture {
  // Filled by one probe and read by a later one, so it is empty until the run gets there. A second
  // press_f1_expecting in the same test overwrites it, after the first comparison is done.
  std::optional<Snapshot> before;

  // F1 opens the help, which shows each of `expected_rows` and takes no
  // other key than Escape; afterwards all is as it was.
  void press_f1_expecting(std::vector<std::string> expected_rows) {
    // A probe, because the screen wanted is the one at this place of the script: when this
    // function is called, the form or menu is not yet running.
    terminal.probe([this](const test_support::ScriptedTerminal& t) { before = Snapshot{t.image(), t.cursor()}; });
    terminal.type(kit::help_key);
    // The rows are captured by value, since this function has returned by the time the probe runs.
    terminal.probe([expected_rows](const test_support::ScriptedTerminal& t) {
      for (const std::string& expected : expected_rows) {
        EXPECT_NE(t.dump().find(expected), std::string::npos) << expected << " in\n" << t.dump();
      }
      EXPECT_NE(t.dump().find("Press ESCape to Continue...."), std::string::npos);
      EXPECT_EQ(t.cursor().shape, term::CursorShape::hidden);
    });
    // Enter, F10 and x could choose an item, accept the form or change a field if the help let
    // them through; the comparison after Escape would then fail.
    terminal.type({k::enter, k::f10, term::Key::character('x'), k::escape});
    terminal.probe([this](const test_support::ScriptedTerminal& t) {
      ASSERT_TRUE(before);
      EXPECT_EQ(t.image(), before->image) << t.dump();
      EXPECT_EQ(t.cursor(), before->cursor);
    });
  }
};

TEST_F(KeyHelpTest, InAFormTheFieldIsAsBeforeAndEditingGoesOn) {
  char name[9] = "ABCDEFGH";
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Name: ", "XXXXXXXX", kit::bind_text(name));
  // Half an edit: the cursor on the third position, in insert mode.
  terminal.type({k::right, k::right, k::ins, term::Key::character('z')});
  press_f1_expecting({"║ Enter, Tab, F8          next field ", "║ F10 (Alt+0)             accept the form "});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.dump().find("PgUp"), std::string::npos) << "no grid to page in\n" << t.dump();
    EXPECT_EQ(t.dump().find("F2"), std::string::npos) << "no field with a list\n" << t.dump();
  });
  // The z went in before C and pushed H out: ABzCDEFG, with the cursor on the fourth position. If
  // position and insert mode outlast the help, y gives ABzyCDEF. The second y comes after F10 and
  // does not reach the field.
  terminal.type({term::Key::character('y'), k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(name, "ABzyCDEF");
  EXPECT_EQ(beeps(10, 100), 0) << "no key was refused";
}

TEST_F(KeyHelpTest, InAMenuTheCurrentItemStays) {
  std::string chosen;
  kit::Menu menu(kit, {9, 35, kit::kFitItems, kit::kFitItems}, 2, Border::double_line);
  for (const char* item : {"Load", "Edit", "Quit"}) {
    // The row is the number of items so far: 0, 1, 2. The action copies the item pointer, as the
    // loop variable is gone when it runs, but refers to chosen, which outlives the run.
    menu.add_item(menu.item_count(), 0, item, "", [&chosen, item](kit::Menu&) {
      chosen = item;
      return kit::MenuResult::close_all();
    });
  }
  terminal.type(k::down);
  press_f1_expecting({"║ a highlighted letter   choose its item", kAltDigits});
  terminal.type(k::enter);
  menu.run();
  EXPECT_EQ(chosen, "Edit");
}

TEST_F(KeyHelpTest, InAChoiceListTheTypedStartAndTheRowStay) {
  platform::TextList list(10, 8);
  for (const char* name : {"Apple", "Banana", "Blueberry"}) list.append(name);
  char item[6] = "Plum ";
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(list);
  press_f1_expecting({"list of choices"});
  terminal.type({k::f2, term::Key::character('b'), term::Key::character('l')});
  press_f1_expecting({"║ letters and digits  go to the row that begins so", kAltDigits});
  // Typing b and l led to Blueberry. With that start kept, Backspace leaves b, which leads to
  // Banana; Enter takes it, and the field of five characters holds Banan.
  terminal.type({k::backspace, k::enter, k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(item, "Banan") << "the typed start was kept: Backspace went back to \"b\"";
}

TEST(FieldKeyHelp, ListsTheBoundKeysInTheirOrderAndLeavesOutWhatHasNone) {
  kit::KeySet keys;
  keys.bind(term::keys::f10, kit::FieldCommand::accept);
  keys.bind(term::keys::tab, kit::FieldCommand::next_field);
  keys.bind(term::keys::enter, kit::FieldCommand::next_field);
  keys.bind(term::keys::home, kit::FieldCommand::home);
  keys.bind(term::keys::left, kit::FieldCommand::left);
  // F10 was bound first but stands last, and Left comes before Home though bound after it: the
  // help has its own order of commands. Tab and Enter share one command and stand as they were
  // bound. Paging and lists are allowed here, yet get no row, because no key is bound to them.
  EXPECT_EQ(
      kit::field_key_help(keys, {.pages = true, .lists = true}),
      (std::vector<kit::KeyHelpRow>{
          {"Tab, Enter", "next field"}, {"Left, Home", "move in the field"}, {"F10 (Alt+0)", "accept the form"}}));
}

// PgUp and PgDn page only in a grid, F2 opens only a list a field has: where
// the form cannot do it the key beeps, so the help does not offer it.
TEST(FieldKeyHelp, LeavesOutPagingAndListsWhereTheFormHasNone) {
  kit::KeySet keys;
  keys.bind(term::keys::pg_up, kit::FieldCommand::page_up);
  keys.bind(term::keys::pg_dn, kit::FieldCommand::page_down);
  keys.bind(term::keys::f2, kit::FieldCommand::choice_list);
  keys.bind(term::keys::escape, kit::FieldCommand::abandon);
  const kit::KeyHelpRow pages{"PgUp, PgDn", "a page up or down"}, list{"F2", "list of choices"},
      leave{"Escape", "leave the form"};
  // All four combinations of the two abilities, with the same keys bound throughout: each flag
  // adds or drops its own row only, and Escape stays.
  const struct {
    kit::FormAbilities abilities;
    std::vector<kit::KeyHelpRow> rows;
  } cases[] = {
      {{.pages = false, .lists = false}, {leave}},
      {{.pages = true, .lists = false}, {pages, leave}},
      {{.pages = false, .lists = true}, {list, leave}},
      {{.pages = true, .lists = true}, {pages, list, leave}},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::field_key_help(keys, c.abilities), c.rows);
}

TEST(FieldKeyNotes, SayWhatSurprisesPeopleWithTheKeysBound) {
  kit::KeySet both;
  both.bind(term::keys::f6, kit::FieldCommand::blank_field);
  both.bind(term::keys::ctrl_y, kit::FieldCommand::blank_to_end);
  kit::KeySet only_to_end;
  only_to_end.bind(term::keys::ctrl_y, kit::FieldCommand::blank_to_end);
  const std::string typed_full = "A field typed full moves on to the next by itself.";
  EXPECT_EQ(kit::field_key_notes(both, kit::standard_form_options),
            (std::vector<std::string>{typed_full,
                                      "To type a shorter value, blank the old first: F6 (Ctrl-Y from the cursor)."}));
  // Without auto_skip the sentence about a full field goes; the one about blanking depends on the
  // keys alone.
  EXPECT_EQ(kit::field_key_notes(both, kit::standard_form_options & ~kit::form_option::auto_skip),
            (std::vector<std::string>{"To type a shorter value, blank the old first: F6 (Ctrl-Y from the cursor)."}));
  // With no key for blank_field, Ctrl-Y is named by itself instead of in brackets after F6.
  EXPECT_EQ(kit::field_key_notes(only_to_end, 0),
            (std::vector<std::string>{"To type a shorter value, blank the old first: Ctrl-Y from the cursor."}));
  EXPECT_EQ(kit::field_key_notes(kit::KeySet{}, kit::form_option::auto_skip), (std::vector<std::string>{typed_full}));
}

// The notes stand below the keys, after a blank line, the form's own last.
TEST_F(KeyHelpTest, TheNotesStandBelowTheKeys) {
  char name[9] = "ABCDEFGH";
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Name: ", "XXXXXXXX", kit::bind_text(name));
  form.set_help_notes({"A note of this form's own."});
  terminal.type(kit::help_key);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // Stays -1 if no row matches, which the assertion after the loop catches before the value is
    // used as a row number.
    int last_key_row = -1;
    for (int row = 0; row < term::screen_rows; ++row) {
      if (t.row_text(row).find("leave the form") != std::string::npos) last_key_row = row;
    }
    ASSERT_GE(last_key_row, 0) << t.dump();
    // find counts bytes, which equals the screen column as long as only one-byte characters stand
    // left of the border. The 2 steps over the border and the blank after it.
    const int col = static_cast<int>(t.row_text(last_key_row).find("║")) + 2;
    EXPECT_EQ(t.text(last_key_row + 1, col, 10), std::string(10, ' ')) << t.dump();
    EXPECT_EQ(t.text(last_key_row + 2, col, 50), "A field typed full moves on to the next by itself.") << t.dump();
    EXPECT_EQ(t.text(last_key_row + 3, col, 74),
              "To type a shorter value, blank the old first: F6 (Ctrl-Y from the cursor).")
        << t.dump();
    EXPECT_EQ(t.text(last_key_row + 4, col, 26), "A note of this form's own.") << t.dump();
    EXPECT_NE(t.row_text(last_key_row + 6).find("Press ESCape to Continue...."), std::string::npos) << t.dump();
  });
  // The first Escape closes the help, the second leaves the form.
  terminal.type({k::escape, k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

}  // namespace
}  // namespace kit_test
