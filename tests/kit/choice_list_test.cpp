/*
 * Opens a field's choice list with scripted keys and checks where the box lands, which row is
 * current, what reaches the field and what the bound variable holds at the end. Keys and probes
 * are queued first and take effect when show_run_take_down runs the form, so a probe sees the
 * screen as the keys before it left it. Choosing a row changes the field's text, and the variable
 * is compared after the form has been accepted. Placement of the box is also checked directly
 * through choice_list_place, without a terminal.
 */
#include "kit/choice_list.h"

#include <cstring>
#include <string>

#include "form_fixture.h"
#include "platform/text_list.h"
#include "support/colour_legend.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;

// Compared as a prefix of row 24, because the row read back is 80 characters wide.
constexpr std::string_view kChoiceHelp = "Cursor keys scroll, <ENTER> selects and <ESC> exits choice menu";

platform::TextList fruit() {
  platform::TextList list(10, 8);
  for (const char* name : {"Apple", "Banana", "Cherry"}) list.append(name);
  return list;
}

// item holds five characters and a NUL, which is what the picture XXXXX needs. "Plum " begins none
// of the fruit rows, so a list opened on it starts at the first row.
struct ChoiceListTest : FormFixture {
  platform::TextList list = fruit();
  char item[6] = "Plum ";
};

TEST_F(ChoiceListTest, OpensBelowAFieldInTheUpperHalfAndCopiesTheChosenRow) {
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(list);  // screen (4, 18)
  // The letter w stands for 1, the colour number handed to the Form, so the colour block shows
  // where the form's own colour ends and the list begins. The current row is marked between the
  // borders only.
  const test_support::Legend legend = test_support::colour_legend(
      kit.colours(),
      {{'w', 1}, {'F', kit::colour::current_field}, {'l', kit::colour::choice}, {'C', kit::colour::current_choice}});
  terminal.type(k::f2);
  terminal.probe([&](const auto& t) {
    // Rows 3-10, columns 16-29: the list's box starts on the row below the
    // field, at its first column, and the first row is current.
    EXPECT_EQ(t.text_block(3, 16, 8, 14),
              "              \n"
              ": Plum        \n"
              "  ┌────────┐  \n"
              "  │Apple   │  \n"
              "  │Banana  │  \n"
              "  │Cherry  │  \n"
              "  └────────┘  \n"
              "              \n");
    EXPECT_EQ(t.colour_block(3, 16, 8, 14, legend),
              "wwwwwwwwwwwwww\n"
              "wwFFFFFwwwwwww\n"
              "wwllllllllllww\n"
              "wwlCCCCCCCClww\n"
              "wwllllllllllww\n"
              "wwllllllllllww\n"
              "wwllllllllllww\n"
              "wwwwwwwwwwwwww\n");
    EXPECT_EQ(t.row_text(24).substr(0, kChoiceHelp.size()), kChoiceHelp);
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::message_line));
  });
  terminal.type(k::down);
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.colour_block(6, 18, 2, 10, legend),
              "llllllllll\n"
              "lCCCCCCCCl\n");
  });
  terminal.type(k::enter);
  terminal.probe([&](const auto& t) {
    // The field has five positions, so "Banana" arrives cut to "Banan".
    EXPECT_EQ(text(4, 18, 5), "Banan");
    EXPECT_TRUE(all_attr(4, 18, 5, kit::colour::current_field));
    EXPECT_EQ(text(6, 19, 8), std::string(8, ' ')) << "the list is gone";
    EXPECT_TRUE(form.current_field_changed());
    EXPECT_EQ(t.row_text(24), std::string(80, ' '));
  });
  // The standard options ask before accepting, so F10 needs a y after it.
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(item, "Banan");
}

TEST_F(ChoiceListTest, OpensAboveAFieldInTheLowerHalfAndEscapeLeavesTheField) {
  Form form(kit, {14, 10, 8, 40}, 1, Border::single);
  // Three rows and two borders make a box of five. It fills rows 11 to 15 and ends right above the
  // field on row 16.
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(list);  // screen (16, 18)
  terminal.type(k::f2);
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.cell(11, 18).ch, 0xDA);
    EXPECT_EQ(t.cell(15, 18).ch, 0xC0);
    EXPECT_EQ(text(12, 19, 5), "Apple");
  });
  // This Escape closes just the list and leaves the field unchanged. The one queued further down
  // reaches the form itself, which asks before quitting.
  terminal.type(k::escape);
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(16, 18, 5), "Plum ");
    EXPECT_FALSE(form.current_field_changed());
  });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

// A field that already names a row, as Load after a transfer proposes the
// destination, opens the list on that row, so Enter keeps it.
TEST_F(ChoiceListTest, OpensOnTheRowTheFieldBeginsWith) {
  // Matches "Cherry" although the case differs and the field ends in a blank.
  std::strcpy(item, "cher ");
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(list);  // screen (4, 18)
  terminal.type(k::f2);
  terminal.probe([&](const auto&) {
    EXPECT_TRUE(all_attr(8, 19, 8, kit::colour::current_choice)) << "Cherry, the third row";
    EXPECT_TRUE(all_attr(6, 19, 8, kit::colour::choice));
  });
  terminal.type({k::enter, k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(item, "Cherr");
}

TEST(ChoiceListPlace, FitsTheScreen) {
  platform::TextList tall(40, 30);
  for (int i = 0; i < 30; ++i) tall.append("row " + std::to_string(i));
  // The box is 30 + 2 = 32 wide, so column 60 is moved left to 80 - 32 = 48. Rows 5 to 23 give a
  // height of 19 and leave row 24 free.
  EXPECT_EQ(kit::choice_list_place(tall, 4, 60, 5), (kit::Rect{5, 48, 19, 32})) << "down to the message line";
  EXPECT_EQ(kit::choice_list_place(tall, 20, 10, 5), (kit::Rect{0, 10, 20, 32}));
  // Rows 11 and 12 mark the change of side: a field on row 11 gets its box below, one on row 12
  // above, although five rows would fit below it too. The width is the larger of field and list
  // plus two borders: 12 + 2 = 14 here, 8 + 2 = 10 in the next check.
  EXPECT_EQ(kit::choice_list_place(fruit(), 11, 0, 12), (kit::Rect{12, 0, 5, 14})) << "as wide as the field";
  EXPECT_EQ(kit::choice_list_place(fruit(), 12, 0, 3), (kit::Rect{7, 0, 5, 10}));
}

TEST_F(ChoiceListTest, ScrollsInsideItsWindow) {
  platform::TextList tall(40, 8);
  for (int i = 0; i < 30; ++i) tall.append("row " + std::to_string(i));
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(tall);
  // The box covers rows 5 to 23, which leaves 17 rows of text on screen rows 6 to 22. With row 29
  // on the last of them, the first shows 29 - 16 = 13.
  terminal.type({k::f2, k::end});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(22, 19, 6), "row 29");
    EXPECT_TRUE(all_attr(22, 19, 8, kit::colour::current_choice));
    EXPECT_EQ(text(6, 19, 6), "row 13");
  });
  terminal.type({k::pg_up, k::home});
  terminal.probe([&](const auto&) { EXPECT_EQ(text(6, 19, 5), "row 0"); });
  terminal.type({k::pg_dn, k::up, k::enter});
  // Five positions show "row 1" for a row numbered 10 to 19 as well, since the last digit is cut
  // off.
  terminal.probe([&](const auto&) { EXPECT_EQ(text(4, 18, 5), "row 1"); });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

TEST_F(ChoiceListTest, F2WithoutAListIsAFieldError) {
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item));
  terminal.type(k::f2);
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 21), "No choices available ");
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::error_line));
    // A field error sounds 30 at 500, unlike the 10 at 100 of a key that is refused.
    EXPECT_EQ(beeps(30, 500), 1);
  });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

TEST_F(ChoiceListTest, SelectionFormOpensTheListAtOnceAndEnterAccepts) {
  // Must be set before the form is made, because a form takes its options at creation.
  kit.form_defaults().options = kit::single_field_form_options;
  platform::TextList games(100, 77);
  games.append("GHSAVE01.SAV Alpha");
  games.append("GHSAVE02.SAV Beta");
  char selected[13] = "            ";
  Form form(kit, {9, 7, 5, 64}, 1, Border::double_line);
  form.add_field(1, 1, "Game: ", "!!!!!!!!!!!!", kit::bind_text(selected))
      .set_help_line("Name of saved game file to use, press Enter to accept or Escape to cancel.")
      .set_choice_list(games, kit::ChoiceListOpening::when_field_entered);
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.cell(12, 1).ch, 0xDA) << "below the field at row 11, moved left to fit 79 columns";
    EXPECT_EQ(text(13, 2, 12), "GHSAVE01.SAV");
  });
  // The first Enter only picks the row and closes the list, which does not open again while the
  // cursor stays in the field. The second Enter accepts the form, with no question asked.
  terminal.type({k::down, k::enter});
  terminal.probe([&](const auto& t) {
    check_cursor(11, 15);
    EXPECT_TRUE(t.row_text(24).starts_with("Name of saved game"));
  });
  terminal.type(k::enter);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(selected, "GHSAVE02.SAV");
}

// Typing moves to the first row that begins with everything typed so far.
TEST_F(ChoiceListTest, TypingMovesToTheFirstRowThatBeginsWithIt) {
  platform::TextList berries(10, 8);
  for (const char* name : {"Apple", "Banana", "Bilberry", "blewit", "Cherry"}) berries.append(name);
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(berries);  // rows from screen 6
  // row and why are captured by value, because the probe runs long after this lambda has returned.
  const auto expect_current = [this](int row, const char* why) {
    terminal.probe([this, row, why](const auto& t) {
      EXPECT_TRUE(all_attr(6 + row, 19, 8, kit::colour::current_choice)) << why << "\n" << t.dump();
    });
  };
  terminal.type({k::f2, term::Key::character('b')});
  expect_current(1, "b");
  terminal.type(term::Key::character('L'));
  expect_current(3, "bl, without regard to case");
  terminal.type({term::Key::character('x'), term::Key::character('e')});
  terminal.probe([this](const auto&) { EXPECT_EQ(beeps(10, 100), 1) << "x beeps and is dropped, e goes on"; });
  expect_current(3, "ble");
  terminal.type({k::backspace, k::backspace});
  expect_current(1, "back to b");
  // Down goes to Bilberry and forgets the typed "b". Had it been kept, "bc" would begin no row and
  // the key would beep.
  terminal.type({k::down, term::Key::character('c')});
  expect_current(4, "a move starts afresh");
  terminal.type({k::enter, k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(item, "Cherr");
  EXPECT_EQ(beeps(10, 100), 1);
}

TEST_F(ChoiceListTest, OriginalKeysOpenTheListWithF10) {
  // Replaces the fixture's bindings, so F10 opens the list and End accepts the form.
  kit.form_defaults().field_keys = kit::original_field_keys();
  Form form(kit, {2, 10, 10, 40}, 1, Border::single);
  form.add_field(1, 1, "Item: ", "XXXXX", kit::bind_text(item)).set_choice_list(list);
  terminal.type({k::f10, k::enter, k::end});  // End accepts the form
  terminal.type(term::Key::character('y'));
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(item, "Apple");
}

}  // namespace
}  // namespace kit_test
