/*
 * Checks how single fields show, edit, refuse and store values of three kinds: text, numbers and
 * yes/no flags. Each test binds local variables to fields and queues keys and probes, which are
 * worked through once the form runs. Edits live in the form until it is accepted; an abandoned run
 * leaves the variables alone. Settings in form_defaults are changed before the form or field they
 * should affect, while set_option and clear_option change a form that already exists. Tests that
 * look at several runs call show and run separately, so the form stays up between them.
 */
#include <cstring>

#include "form_fixture.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;

// The form's text area starts at screen row 3, column 11.
constexpr kit::Rect kFormRect{2, 10, 10, 40};

struct FieldsTest : FormFixture {};

// Typing y shows a capital Y. F6 then empties the field, and Enter is refused because a blank is
// neither letter: the cursor stays, and the error takes the whole of row 24.
TEST_F(FieldsTest, YesNoShowsLettersAndRefusesToLeaveWithAnythingElse) {
  std::uint8_t flag = 0;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "Flag: ", "!", kit::bind_yes_no(flag));  // entry at screen (4, 18)
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 7), "Flag: N");
    EXPECT_TRUE(all_attr(4, 12, 6, 1));
    EXPECT_TRUE(all_attr(4, 18, 1, kit::colour::current_field));
  });
  terminal.type(term::Key::character('y'));
  terminal.probe([&](const auto&) { EXPECT_EQ(text(4, 18, 1), "Y"); });
  terminal.type({k::f6, k::enter});
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 18), "Entry must be Y/N ");
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::error_line));
    check_cursor(4, 18);
    EXPECT_EQ(beeps(30, 500), 1);
  });
  terminal.type({k::escape, term::Key::character('y')});
  // Abandoning works although the field holds an invalid entry, so the user is not trapped in it.
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  EXPECT_EQ(flag, 0);
}

TEST_F(FieldsTest, TwelvePositionTextStoresLettersBlanksAndNul) {
  char name[13] = {};
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "Name: ", "XXXXXXXXXXXX", kit::bind_text(name));
  terminal.type_text("abc");
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  // Compares 13 bytes, so the nine blanks after "abc" and the closing NUL are checked too. A
  // string comparison would not look at the byte after the text.
  EXPECT_EQ(std::memcmp(name, "abc         \0", 13), 0);
}

TEST_F(FieldsTest, TextWithoutKeepTrailingBlanksIsTrimmed) {
  // The fixture turns this on, so it has to be turned off before the form is made.
  kit.form_defaults().keep_trailing_blanks = false;
  char name[6] = "xxxxx";
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "XXXXX", kit::bind_text(name));
  form.set_option(kit::form_option::accept_after_last_field);
  form.clear_option(kit::form_option::confirm_exit);
  terminal.type({k::f6, term::Key::character('a'), k::enter});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  // The buffer began as five x's. The whole remainder is filled with NUL, not just the byte after
  // the a, so nothing of the old text is left behind it.
  EXPECT_EQ(std::memcmp(name, "a\0\0\0\0\0", 6), 0);
}

TEST_F(FieldsTest, StandardOptionsWrapAndAskBeforeAccepting) {
  std::int16_t first = 1, second = 2;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "A: ", "UU", kit::bind_number(first));   // screen (4, 15)
  form.add_field(2, 1, "B: ", "UU", kit::bind_number(second));  // screen (5, 15)
  // The second Enter leaves the last field and wraps round to the first.
  terminal.type({k::enter, k::enter});
  terminal.probe([&](const auto&) { check_cursor(4, 15); });
  terminal.type({k::f10});
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 38), "Do you want to exit this form [y/n] ? ");
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::message_line));
  });
  // A key that does not answer the question beeps and leaves it standing. The answers count in
  // either case, as N and Y here and y elsewhere show.
  terminal.type({term::Key::character('x')});
  terminal.probe([&](const auto&) { EXPECT_EQ(beeps(10, 100), 1); });
  terminal.type({term::Key::character('N')});
  terminal.probe([&](const auto&) { check_cursor(4, 15); });
  terminal.type({k::f10, term::Key::character('Y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
}

TEST_F(FieldsTest, EscapeAsksAndStoresNothing) {
  std::int16_t value = 5;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "A: ", "UU", kit::bind_number(value));
  // show is called apart from run, so that the typed text can be followed over three runs of the
  // same form.
  form.show();
  terminal.type({k::f6, term::Key::character('9'), k::escape});
  terminal.probe(
      [&](const auto& t) { EXPECT_EQ(t.row_text(24).substr(0, 37), "Do you want to quit this form [y/n] ?"); });
  terminal.type({term::Key::character('n'), k::escape, term::Key::character('y')});
  EXPECT_EQ(form.run(0), kit::FormResult::abandoned);
  EXPECT_EQ(value, 5);
  // The 9 typed in the abandoned run is still in the field, though value is 5: starting a new run
  // does not read the variable again.
  terminal.type(k::escape);
  terminal.probe([&](const auto&) { EXPECT_EQ(text(4, 15, 2), "9 "); });
  terminal.type(term::Key::character('y'));
  EXPECT_EQ(form.run(0), kit::FormResult::abandoned);
  // Reads the bound variable afresh, which drops the leftover 9 and shows 5 right-aligned.
  form.redraw_fields();
  terminal.type({k::escape});
  terminal.probe([&](const auto&) { EXPECT_EQ(text(4, 15, 2), " 5"); });
  terminal.type(term::Key::character('y'));
  form.run(0);
}

TEST_F(FieldsTest, SingleFieldOptionsAcceptOnEnterAndAbandonOnEscape) {
  kit.form_defaults().options = kit::single_field_form_options;
  char name[4] = "abc";
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "XXX", kit::bind_text(name));
  terminal.type({term::Key::character('z'), k::enter});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_STREQ(name, "zbc");
  // The second showing starts from the stored "zbc". Escape abandons at once, without a question,
  // and the q is lost.
  terminal.type({term::Key::character('q'), k::escape});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  EXPECT_STREQ(name, "zbc");
}

TEST_F(FieldsTest, OnlyChangedFieldsAreStored) {
  std::int16_t touched = 1, untouched = 2;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "A: ", "UU", kit::bind_number(touched));
  form.add_field(2, 1, "B: ", "UU", kit::bind_number(untouched));
  form.show();
  untouched = 77;  // changed behind the form's back; the field was not edited
  // The 4 replaces the blank in front of the 1, so the field reads "41". The other field still
  // shows 2; writing it back would overwrite the 77.
  terminal.type({term::Key::character('4'), k::f10, term::Key::character('y')});
  EXPECT_EQ(form.run(0), kit::FormResult::accepted);
  EXPECT_EQ(touched, 41);
  EXPECT_EQ(untouched, 77);
}

// A value the picture cannot hold shows marks, not its last digits, and
// keeps its value until the field is edited.
TEST_F(FieldsTest, ValueTooWideForThePictureShowsMarksAndStaysUntilEdited) {
  // Four ways to treat a value that needs three digits in a picture of two: visited is left by
  // Tab, edited is filled, retyped gets one digit, and passed_over never has the cursor. Only the
  // two that are typed in may change.
  std::int16_t visited = 200, edited = 150, retyped = 100, passed_over = 100;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "A: ", "UU", kit::bind_number(visited));  // entry at screen (4, 15)
  form.add_field(2, 1, "B: ", "UU", kit::bind_number(edited));
  form.add_field(3, 1, "C: ", "UU", kit::bind_number(retyped));
  form.add_field(4, 1, "D: ", "UU", kit::bind_number(passed_over));
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(text(4, 15, 2), "**") << t.dump();
    EXPECT_EQ(text(5, 15, 2), "**");
    EXPECT_EQ(text(6, 15, 2), "**");
  });
  terminal.type(k::tab);
  terminal.type_text("42");
  terminal.probe([&](const auto&) { EXPECT_EQ(text(5, 15, 2), "42"); });
  // B typed full skips to C. The first digit typed over the marks clears
  // them: "5*" would read as more than the 5 that is stored.
  terminal.type_text("5");
  terminal.probe([&](const auto& t) { EXPECT_EQ(text(6, 15, 2), "5 ") << t.dump(); });
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(visited, 200);
  EXPECT_EQ(edited, 42);
  EXPECT_EQ(retyped, 5);
  EXPECT_EQ(passed_over, 100);
}

TEST_F(FieldsTest, RefusedKeysBeepAndChangeNothing) {
  std::int16_t value = 3;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "A: ", "UU", kit::bind_number(value));
  form.set_option(kit::form_option::accept_after_last_field);
  form.clear_option(kit::form_option::confirm_exit);
  // Seven keys but six short beeps, since F2 makes the longer sound of a field error. The letter
  // is refused because the picture takes digits.
  terminal.type({term::Key::character('a'), k::f2, k::unknown, k::pg_dn, k::pg_up, k::shift_f7, k::shift_f8});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(beeps(10, 100), 6);  // F2 without a choice list reports a field error instead
    EXPECT_EQ(text(4, 15, 2), " 3");
  });
  terminal.type(k::f10);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(value, 3);
}

TEST_F(FieldsTest, ColoursOfCurrentOtherAndDisplayOnlyFields) {
  char a[4] = "aaa", b[4] = "bbb", c[4] = "ccc";
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "XXX", kit::bind_text(a));
  // A display-only field keeps its own colour and is left out of the cursor's round, so Enter goes
  // from column 12 straight to 20.
  form.add_field(1, 5, "", "XXX", kit::bind_text(b)).set_display_only();
  form.add_field(1, 9, "", "XXX", kit::bind_text(c));
  terminal.probe([&](const auto&) {
    EXPECT_TRUE(all_attr(4, 12, 3, kit::colour::current_field));
    EXPECT_TRUE(all_attr(4, 16, 3, kit::colour::display_only_field));
    EXPECT_TRUE(all_attr(4, 20, 3, kit::colour::field));
  });
  terminal.type(k::enter);  // skips the display-only field
  terminal.probe([&](const auto&) {
    check_cursor(4, 20);
    EXPECT_TRUE(all_attr(4, 12, 3, kit::colour::field));
    EXPECT_TRUE(all_attr(4, 20, 3, kit::colour::current_field));
  });
  terminal.type({k::escape, term::Key::character('y')});
  form.show();
  form.run(0);
  // Read from the kit's own screen image after the run, with the form still shown. Column 20 was
  // not current when this second run ended, and the check guards against a highlight left over
  // from either run.
  EXPECT_EQ(kit.screen().image()[4][20].attr, attr(kit::colour::field))
      << "a finished run leaves no field drawn as current";
}

TEST_F(FieldsTest, HelpLineWhileCurrentAndNoMessageLineWithout) {
  std::int16_t a = 0, b = 0;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "UU", kit::bind_number(a)).set_help_line("Party's Fame.");
  form.add_field(2, 1, "", "UU", kit::bind_number(b));
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 14), "Party's Fame. ");
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::message_line));
  });
  terminal.type(k::enter);
  terminal.probe([&](const auto& t) {
    // The second field has no help line. Row 24 must therefore go back to what lay beneath it, in
    // text and colour, instead of keeping the first field's help.
    EXPECT_EQ(t.row_text(24), std::string(80, ' '));
    EXPECT_EQ(t.cell(24, 0).attr, 0x07) << "the blank screen shows through";
  });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

// Keys to type into a six-position field that holds "abcdef", and the text expected in the
// variable after Enter.
struct EditCase {
  std::vector<term::Key> keys;
  const char* stored;
};

// Every case gets a new buffer and form, so no edit or insert mode carries over to the next. The
// results show the rules: Del and Backspace close the gap and add a blank at the end, insert
// pushes the last character out, Ctrl-Y clears from the cursor on, F6 clears the whole field and
// goes to its start, and Shift-F3 brings back the original text. Backspace and Left do nothing at
// the first position.
TEST_F(FieldsTest, EditingKeys) {
  const auto ch = [](char c) { return term::Key::character(static_cast<std::uint8_t>(c)); };
  const EditCase cases[] = {
      {{ch('x')}, "xbcdef"},
      {{k::right, k::right, k::del}, "abdef "},
      {{k::right, k::right, k::backspace}, "acdef "},
      {{k::backspace}, "abcdef"},
      {{k::right, k::right, k::ctrl_y}, "ab    "},
      {{k::right, k::f6, ch('x')}, "x     "},
      {{k::ins, ch('x')}, "xabcde"},
      {{k::end, ch('x')}, "abcdex"},
      {{k::right, k::right, k::home, ch('x')}, "xbcdef"},
      {{ch('x'), ch('y'), k::shift_f3}, "abcdef"},
      {{k::left, k::right, k::right, k::left, ch('x')}, "axcdef"},
  };
  for (const auto& c : cases) {
    // Set before the form is made, since a form keeps the options it was created with.
    kit.form_defaults().options = kit::single_field_form_options & ~kit::form_option::auto_skip;
    char text[7] = "abcdef";
    Form form(kit, kFormRect, 1, Border::single);
    form.add_field(1, 1, "", "XXXXXX", kit::bind_text(text));
    for (term::Key key : c.keys) terminal.type(key);
    terminal.type(k::enter);
    EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
    EXPECT_STREQ(text, c.stored);
  }
}

TEST_F(FieldsTest, InsertAndOverwriteHaveTheirOwnCursorShapes) {
  std::int16_t a = 0;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "UU", kit::bind_number(a));
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.cursor().shape, term::CursorShape::overwrite); });
  terminal.type(k::ins);
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.cursor().shape, term::CursorShape::insert); });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
  // Asked of the kit after the run: leaving the form hides the cursor, whichever shape it had
  // last.
  EXPECT_EQ(kit.cursor().shape, term::CursorShape::hidden);
}

TEST_F(FieldsTest, CurrentValuesWithoutStoring) {
  std::uint8_t flag = 0;
  char name[4] = "abc";
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "XXX", kit::bind_text(name));
  form.add_field(2, 1, "", "!", kit::bind_yes_no(flag));
  form.add_field(3, 1, "", "XXX", kit::bind_text(name));
  form.show();
  terminal.type({term::Key::character('z'), k::enter});
  // The question is about the current field alone. The first field has been edited, but the cursor
  // is now in the second, which has not.
  terminal.probe([&](const auto&) { EXPECT_FALSE(form.current_field_changed()); });
  terminal.type(term::Key::character('y'));  // fills the field: the cursor skips on
  terminal.probe([&](const auto&) {
    // Items are numbered from 0 in the order they were added. These calls return what is in the
    // fields at this moment, while name and flag still hold their old values.
    EXPECT_EQ(form.field_text(0), "zbc");
    EXPECT_EQ(form.yes_no_value(1), 1);
    EXPECT_EQ(form.current_item(), 2);
  });
  terminal.type({k::escape, term::Key::character('y')});
  form.run(0);
  EXPECT_STREQ(name, "abc");
  EXPECT_EQ(flag, 0);
}

TEST_F(FieldsTest, YesNoLettersAreThoseSetWhenTheFieldWasMade) {
  std::uint8_t early = 1, late = 1;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "!", kit::bind_yes_no(early));
  // Changed between the two add_field calls, so the first field keeps Y and only the second takes
  // J.
  kit.form_defaults().yes_letter = 'J';
  form.add_field(2, 1, "", "!", kit::bind_yes_no(late));
  terminal.probe([&](const auto&) {
    EXPECT_EQ(text(4, 12, 1), "Y");
    EXPECT_EQ(text(5, 12, 1), "J");
  });
  // Each letter fills its one-position field and passes the cursor on, so no Enter is needed
  // between them. A small j is taken for J.
  terminal.type({term::Key::character('n'), term::Key::character('j'), k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(late, 1);
}

TEST_F(FieldsTest, ColoursAreReadFromTheTableWhenDrawn) {
  std::int16_t a = 0, b = 0;
  Form form(kit, kFormRect, 1, Border::single);
  form.add_field(1, 1, "", "UU", kit::bind_number(a));
  form.add_field(2, 1, "", "UU", kit::bind_number(b));
  // Changed after the fields were added but before they are drawn. Light cyan (11) on blue (1)
  // gives 1 * 16 + 11 = 0x1B, checked on the second field because the first is drawn as current.
  kit.colours().set(kit::colour::field, {kit::mono::normal, kit::PcColour::light_cyan, kit::PcColour::blue});
  terminal.probe([&](const auto& t) { EXPECT_EQ(t.cell(5, 12).attr, 0x1B); });
  terminal.type({k::escape, term::Key::character('y')});
  form.show_run_take_down();
}

TEST_F(FieldsTest, BoundTextBufferMustHoldTheFieldAndNul) {
  // Three positions need four bytes with the NUL, so a buffer of three is refused when the field
  // is added and not when it is stored.
  char small[3] = {};
  Form form(kit, kFormRect, 1, Border::single);
  EXPECT_THROW(form.add_field(1, 1, "", "XXX", kit::bind_text(small)), std::invalid_argument);
}

}  // namespace
}  // namespace kit_test
