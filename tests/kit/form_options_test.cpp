/*
 * Switches the form options on and off one by one and checks what they change: where the cursor
 * goes from a field's edge or end, when a form accepts by itself and when it asks first. The
 * fixture owns one form and the numbers bound to it; only sets the options at once, then_only
 * queues the change among the keys. Keys are handled when the form runs, so an option needed
 * halfway through a script has to be changed through the queue. The last test covers the key
 * bindings of a plain kit.
 */
#include "form_fixture.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;
namespace opt = kit::form_option;

// Text area from screen row 3, column 11; labels are empty, so a field at
// (r, c) starts at screen (3 + r, 11 + c).
struct OptionsTest : FormFixture {
  // Declared before form, so the bound numbers are destroyed after it. The fields start out
  // showing " 0".
  std::int16_t values[6] = {};
  Form form{kit, {2, 10, 12, 60}, 1, Border::single};

  // Binds values[n]. Callers add fields in the order of n, so n is also the order of creation that
  // decides ties.
  void add(int n, int row, int col, const char* picture = "UU") {
    form.add_field(row, col, "", picture, kit::bind_number(values[n]));
  }
  // Clears first, because set_option adds to what is there. The mask covers both option sets used
  // here, 0x7E and 0x4F.
  void only(unsigned options) {
    form.clear_option(0x7F);
    form.set_option(options);
  }
  // The same, once the keys typed so far have been handled.
  void then_only(unsigned options) {
    // options is copied into the probe, which runs after this function has returned.
    terminal.probe([this, options](const auto&) { only(options); });
  }
  // Looks at the options while the script is being written, not when Escape is handled. A change
  // of confirm_quit still waiting in the queue would not be seen here, and the y would be missing
  // or left over.
  void end_with_escape() {
    terminal.type(k::escape);
    if (form.options() & opt::confirm_quit) terminal.type(term::Key::character('y'));
  }
};

TEST_F(OptionsTest, AcceptAfterLastField) {
  add(0, 1, 1);
  add(1, 2, 1);
  only(opt::accept_after_last_field);
  terminal.type(k::enter);
  terminal.probe([&](const auto&) { check_cursor(5, 12); });
  // Tab leaves the last field just as Enter does, and that accepts the form. No question follows,
  // as confirm_exit is off.
  terminal.type(k::tab);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
}

TEST_F(OptionsTest, SingleFieldOptionsReplaceWhateverTheFormHad) {
  // The old options must go, not just be added to: 0x7E has the bits 0x30, which 0x4F lacks.
  for (unsigned before : {0u, kit::standard_form_options, 0x7Fu}) {
    only(before);
    form.use_single_field_options();
    EXPECT_EQ(form.options(), kit::single_field_form_options) << before;
  }
}

TEST_F(OptionsTest, WithoutWrapOrAcceptTheLastFieldKeepsTheCursor) {
  add(0, 1, 1);
  add(1, 2, 1);
  only(0);
  // The second key of each pair has no field to go to and leaves the cursor where it is.
  terminal.type({k::enter, k::enter});
  terminal.probe([&](const auto&) { check_cursor(5, 12); });
  terminal.type({k::shift_tab, k::shift_tab});
  terminal.probe([&](const auto&) { check_cursor(4, 12); });
  end_with_escape();
  form.show_run_take_down();
}

TEST_F(OptionsTest, WrapGoesRoundBothWays) {
  add(0, 1, 1);
  add(1, 2, 1);
  only(opt::wrap);
  terminal.type(k::shift_tab);
  terminal.probe([&](const auto&) { check_cursor(5, 12); });
  terminal.type(k::f8);
  terminal.probe([&](const auto&) { check_cursor(4, 12); });
  end_with_escape();
  form.show_run_take_down();
}

TEST_F(OptionsTest, AutoSkipPassesAFullFieldOn) {
  add(0, 1, 1);
  add(1, 2, 1);
  only(opt::auto_skip);
  terminal.type_text("12");
  terminal.probe([&](const auto&) { check_cursor(5, 12); });
  terminal.type(k::shift_tab);
  // Queued so that "12" is still typed with auto_skip on. Set directly, it would be off before the
  // first key was handled.
  then_only(0);
  terminal.type_text("345");
  terminal.probe([&](const auto&) {
    check_cursor(4, 13);
    EXPECT_EQ(text(4, 12, 2), "34");
    EXPECT_EQ(beeps(10, 100), 1) << "the 5 does not fit";
  });
  end_with_escape();
  form.show_run_take_down();
}

TEST_F(OptionsTest, AutoSkipOnTheLastFieldDoesNotAcceptByItself) {
  add(0, 1, 1);
  only(kit::single_field_form_options);
  // Filling the last field does not count as leaving it, even with accept_after_last_field set.
  // The cursor rests on the last position until Enter.
  terminal.type_text("12");
  terminal.probe([&](const auto&) { check_cursor(4, 13); });
  terminal.type(k::enter);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(values[0], 12);
}

// A field typed full with no other field to pass on to keeps what was
// typed: every further character beeps and is dropped until the cursor
// moves, whether the form accepts after its last field, wraps or neither.
TEST_F(OptionsTest, AFieldTypedFullWithNowhereToGoDropsFurtherCharacters) {
  for (unsigned options : {kit::single_field_form_options, kit::standard_form_options, 0u}) {
    SCOPED_TRACE(options);
    char name[5] = "    ";
    Form one(kit, {2, 10, 12, 60}, 1, Border::single);
    one.add_field(1, 1, "", "XXXX", kit::bind_text(name));
    one.clear_option(0x7F);
    one.set_option(options);
    // Beeps add up over the whole terminal, so each round has to start from zero.
    terminal.clear_beeps();
    terminal.type_text("abcdef");
    terminal.probe([&](const auto&) {
      EXPECT_EQ(text(4, 12, 4), "abcd");
      check_cursor(4, 15);
      EXPECT_EQ(beeps(10, 100), 2);
    });
    // Once the cursor has moved, typing goes on where it stands.
    terminal.type(k::left);
    // Left moved to column 14: x replaces the c there, y replaces the d, and z finds the field
    // full again and makes the third beep.
    terminal.type_text("xyz");
    terminal.probe([&](const auto&) {
      EXPECT_EQ(text(4, 12, 4), "abxy");
      EXPECT_EQ(beeps(10, 100), 3);
    });
    terminal.type(k::f10);
    if (options & opt::confirm_exit) terminal.type(term::Key::character('y'));
    EXPECT_EQ(one.show_run_take_down(), kit::FormResult::accepted);
    EXPECT_STREQ(name, "abxy");
  }
}

TEST_F(OptionsTest, ResumeGoesOnWhereTheLastRunEnded) {
  add(0, 1, 1);
  add(1, 2, 1);
  add(2, 3, 1);
  only(0);
  terminal.probe([&](const auto&) { check_cursor(4, 12) /* a form not run yet starts at its first field */; });
  terminal.type(k::escape);
  EXPECT_EQ(form.resume(), kit::FormResult::abandoned);
  // The 4 replaces the blank of " 0", which gives "40", and the cursor moves to the second
  // position.
  terminal.type({k::down, k::down, term::Key::character('4')});
  terminal.probe([&](const auto&) { check_cursor(6, 13); });
  terminal.type(k::f10);
  // run(0) begins at the first field. The resume after it goes on at the third field and at the
  // same position within it, so the 2 turns "40" into "42".
  EXPECT_EQ(form.run(0), kit::FormResult::accepted);
  terminal.probe([&](const auto&) { check_cursor(6, 13); });
  terminal.type({term::Key::character('2'), k::f10});
  EXPECT_EQ(form.resume(), kit::FormResult::accepted);
  EXPECT_EQ(values[2], 42);
}

TEST_F(OptionsTest, CrossFieldEdgesOnTheSameRow) {
  // The fields are added out of screen order, so going left from the first must find the second by
  // its column. The fourth is on the next row and must not be entered.
  add(0, 1, 10);
  add(1, 1, 1);
  add(2, 1, 20);
  add(3, 2, 15);
  only(opt::cross_field_edges);
  terminal.type(k::left);
  terminal.probe([&](const auto&) { check_cursor(4, 13) /* last position of the field at column 1 */; });
  terminal.type(k::left);
  terminal.probe([&](const auto&) { check_cursor(4, 12); });
  terminal.type({k::right, k::right});
  terminal.probe([&](const auto&) { check_cursor(4, 21); });
  terminal.type({k::right, k::right, k::right});
  terminal.probe([&](const auto&) { check_cursor(4, 32); });
  terminal.type({k::right, k::right});  // nothing further right on this row
  terminal.probe([&](const auto&) { check_cursor(4, 32); });
  then_only(0);
  // With the option off, Left at the first position stays at column 31 instead of going on to
  // column 22.
  terminal.type({k::home, k::left});
  terminal.probe([&](const auto&) { check_cursor(4, 31); });
  end_with_escape();
  form.show_run_take_down();
}

TEST_F(OptionsTest, MoveByPositionTakesTheNearestFieldFirstCreatedOnATie) {
  add(0, 2, 10);  // start
  add(1, 4, 10);  // distance 2
  add(2, 3, 11);  // distance 2 as well, created later
  add(3, 3, 30);  // far
  only(opt::move_by_position);
  // Distance is rows plus columns. From field 0, field 1 is 2 + 0 = 2 away, field 2 is 1 + 1 = 2
  // and field 3 is 1 + 20 = 21, so the tie goes to field 1.
  terminal.type(k::down);
  terminal.probe([&](const auto&) { check_cursor(7, 21); });
  terminal.type(k::down);  // lowest row, no wrap
  terminal.probe([&](const auto&) { check_cursor(7, 21); });
  terminal.type(k::up);  // field 0 (2 + 0) and field 2 (1 + 1) tie: the first created wins
  terminal.probe([&](const auto&) { check_cursor(5, 21); });
  then_only(opt::move_by_position | opt::wrap);
  terminal.type({k::down, k::down});  // to field 1, then from the lowest row round to the top
  terminal.probe([&](const auto&) { check_cursor(5, 21); });
  terminal.type(k::up);  // from the highest row round to the bottom
  terminal.probe([&](const auto&) { check_cursor(7, 21); });
  end_with_escape();
  form.show_run_take_down();
}

TEST_F(OptionsTest, ConfirmQuestionsOnlyWhenTheirOptionsAreSet) {
  add(0, 1, 1);
  only(0);
  terminal.type(k::f10);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  terminal.type(k::escape);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  only(opt::confirm_exit | opt::confirm_quit);
  // Answering n to either question goes back to the form, so one run sees three questions before
  // the last y accepts.
  terminal.type(
      {k::escape, term::Key::character('n'), k::f10, term::Key::character('n'), k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
}

TEST_F(OptionsTest, OptionsAreFixedAtCreation) {
  kit.form_defaults().options = kit::single_field_form_options;
  Form other(kit, {2, 10, 12, 60}, 1, Border::single);
  kit.form_defaults().options = kit::standard_form_options;
  // The form made here keeps the single-field options although the default changes afterwards, and
  // the fixture's form keeps the standard ones it was made with.
  EXPECT_EQ(other.options(), 0x4Fu);
  EXPECT_EQ(form.options(), 0x7Eu);
}

TEST_F(OptionsTest, FirstAndLastField) {
  add(0, 1, 1);
  add(1, 2, 1);
  add(2, 3, 1);
  terminal.type(k::ctrl_end);
  terminal.probe([&](const auto&) { check_cursor(6, 12); });
  terminal.type(k::ctrl_home);
  terminal.probe([&](const auto&) { check_cursor(4, 12); });
  end_with_escape();
  form.show_run_take_down();
}

// Uses a plain TEST with its own kit, because FormFixture rebinds F10, F2 and End in its
// constructor.
TEST(KitKeys, OriginalBindingsAndRebinding) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  const kit::KeySet& keys = kit.form_defaults().field_keys;
  EXPECT_EQ(keys.command(k::f10), kit::FieldCommand::choice_list);
  EXPECT_EQ(keys.command(k::end), kit::FieldCommand::accept);
  EXPECT_EQ(keys.command(k::f2), std::nullopt);
  EXPECT_EQ(keys.command(k::escape), kit::FieldCommand::abandon);
  kit.form_defaults().grid_keys.bind(k::end, kit::FieldCommand::end);
  EXPECT_EQ(kit.form_defaults().grid_keys.command(k::end), kit::FieldCommand::end);
  EXPECT_EQ(keys.command(k::end), kit::FieldCommand::accept) << "the two key sets are apart";

  std::int16_t value = 0;
  kit::Form form(kit, {2, 10, 12, 60}, 1, kit::Border::single);
  form.add_field(1, 1, "", "UU", kit::bind_number(value));
  form.clear_option(0x7F);
  // The 7 replaces the blank of " 0", so 70 is stored. End accepts without a question, since the
  // options were cleared.
  terminal.type({term::Key::character('7'), k::end});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(value, 70);
}

}  // namespace
}  // namespace kit_test
