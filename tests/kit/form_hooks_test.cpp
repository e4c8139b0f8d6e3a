/*
 * Checks when a form calls its hooks and what their results do to the run. Validation hooks see a
 * field's text as the cursor tries to leave it, exit hooks follow once the text has passed, and
 * begin and end hooks enclose a run. The hooks write to a shared log, whose order the tests
 * compare after or during the scripted run. A rejection by a validation hook keeps the cursor in
 * the field, while one by the other hooks ends the run.
 */
#include <string>
#include <vector>

#include "form_fixture.h"

namespace kit_test {
namespace {

using kit::Border;
using kit::Form;

constexpr kit::Rect kFormRect{2, 10, 10, 40};

// Two number fields at screen (4, 12) and (5, 12).
struct HooksTest : FormFixture {
  // The order of these members matters: the fields are bound to values and added to form, so both
  // must exist first. The base is constructed before them, so form is made with the fixture's key
  // bindings and options. Since first is used after second was added, adding a field must not move
  // the earlier ones.
  std::int16_t values[2] = {5, 6};
  std::vector<std::string> log;
  Form form{kit, kFormRect, 1, Border::single};
  kit::Field& first = form.add_field(1, 1, "", "UU", kit::bind_number(values[0]));
  kit::Field& second = form.add_field(2, 1, "", "UU", kit::bind_number(values[1]));

  // Accepts values up to 19 and records what it was given.
  kit::ValidationHook up_to_19(bool clears_error) {
    // With clears_error the hook takes the message upon itself and the kit stays silent; without
    // it the kit reports the rejection.
    return [this, clears_error](std::string_view text, std::string_view picture, Form& f) {
      log.push_back(std::string(text) + "|" + std::string(picture) + (f.current_field_changed() ? "|changed" : ""));
      if (kit::digits_value(text) <= 19) return kit::HookResult::go_on;
      if (clears_error) f.clear_pending_field_error();
      return kit::HookResult::reject;
    };
  }
};

TEST_F(HooksTest, ValidationHookThatRejectsKeepsTheCursorAlsoAfterF10) {
  first.set_validation_hook(up_to_19(true));
  terminal.type({k::f6});
  terminal.type_text("25");  // full: the cursor tries to skip on
  terminal.type(k::enter);
  terminal.probe([&](const auto& t) {
    check_cursor(4, 12);
    EXPECT_EQ(t.row_text(24), std::string(80, ' ')) << "the hook said it itself";
    EXPECT_EQ(beeps(30, 500), 0);
  });
  terminal.type(k::f10);
  terminal.probe([&](const auto&) { check_cursor(4, 12); });
  terminal.type({k::f6, term::Key::character('9'), k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(values[0], 9);
  // The entries come from the 5 that filled the field, from Enter, from F10, and from the F10
  // after the 9. F6 clears the field without a check.
  EXPECT_EQ(log, (std::vector<std::string>{"25|UU|changed", "25|UU|changed", "25|UU|changed", "9 |UU|changed"}));
}

// After a refusal the value is typed again from the field's start: typed
// at its last position, "10" would give 11 and its 0 would go into the next
// field, as with the pfennigs and bank notes of the party editor.
TEST_F(HooksTest, ValueTypedAgainAfterARefusalStartsAtTheFirstPosition) {
  values[1] = 16;
  first.set_validation_hook([](std::string_view text, std::string_view, Form& f) {
    if (kit::digits_value(text) <= 11) return kit::HookResult::go_on;
    f.clear_pending_field_error();
    return kit::HookResult::reject;
  });
  terminal.type({k::f6});
  // 12 is above 11 and is refused, which puts the cursor back on the 1. The next two keys
  // overwrite both digits, 10 passes, and the cursor skips on without a digit left over for the
  // second field.
  terminal.type_text("12");
  terminal.type_text("10");
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(values[0], 10);
  EXPECT_EQ(values[1], 16);
}

TEST_F(HooksTest, KitReportsARejectionTheHookLeftToIt) {
  first.set_validation_hook(up_to_19(false));
  terminal.type_text("99");
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(24).substr(0, 14), "Invalid entry ");
    EXPECT_TRUE(all_attr(24, 0, 80, kit::colour::error_line));
    EXPECT_EQ(beeps(30, 500), 1);
    check_cursor(4, 12);
  });
  terminal.type(k::right);  // the message stays only until the next key
  terminal.probe([&](const auto& t) { EXPECT_FALSE(t.row_text(24).starts_with("Invalid")); });
  // Escape quits although the field still holds the refused 99, because it does not validate.
  terminal.type({k::escape, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
}

TEST_F(HooksTest, HookSeesTheChangedFlagUntilTheValueIsStored) {
  second.set_validation_hook(up_to_19(true));
  // The first Enter reaches the second field, the next checks " 6" and wraps round, and the third
  // comes back. Typing 1 over the blank makes "16", which the last Enter checks as changed.
  // Accepting stores it, so the second run sees "16" without the flag.
  terminal.type({k::enter, k::enter, k::enter, term::Key::character('1'), k::enter});
  terminal.type({k::f10, term::Key::character('y')});
  form.show_run_take_down();
  terminal.type({k::enter, k::enter, k::escape, term::Key::character('y')});
  form.show_run_take_down();
  EXPECT_EQ(log, (std::vector<std::string>{" 6|UU", "16|UU|changed", "16|UU"}));
  EXPECT_EQ(values[1], 16);
}

TEST_F(HooksTest, ExitHookRunsOnEveryExitAfterValidationAndBeforeTheQuestions) {
  first.set_validation_hook([&](std::string_view, std::string_view, Form&) {
    log.push_back("check");
    return kit::HookResult::go_on;
  });
  first.set_exit_hook([&](Form&) {
    log.push_back("exit");
    return kit::HookResult::go_on;
  });
  // Enter leaves the first field with check and exit, and the next one wraps back to it. Escape
  // adds an exit without a check. The probe runs while the question is still open, so the hook
  // came before it.
  terminal.type({k::enter, k::enter, k::escape});
  terminal.probe([&](const auto&) { EXPECT_EQ(log, (std::vector<std::string>{"check", "exit", "exit"})); });
  terminal.type({term::Key::character('n'), k::f10});
  terminal.probe([&](const auto&) {
    EXPECT_EQ(log, (std::vector<std::string>{"check", "exit", "exit", "check", "exit"}));
  });
  terminal.type(term::Key::character('y'));
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
}

TEST_F(HooksTest, ExitHookOpensASecondFormThatRunsToItsEndFirst) {
  std::int16_t inner_value = 0;
  first.set_exit_hook([&](Form& outer) {
    Form inner(kit, {12, 20, 5, 20}, 7, Border::double_line);
    inner.window().set_title("[ Inner ]");
    inner.add_field(1, 1, "In: ", "UU", kit::bind_number(inner_value));
    // The inner run reads from the same script, so the keys after the first Enter go to it until
    // its y. The outer form waits inside the hook.
    const int result = static_cast<int>(inner.show_run_take_down());
    log.push_back(std::to_string(result) + " " + std::to_string(outer.yes_no_value(1)));
    return kit::HookResult::go_on;
  });
  terminal.type(k::enter);
  terminal.probe([&](const auto& t) {
    EXPECT_NE(t.row_text(12).find("[ Inner ]"), std::string::npos);
    check_cursor(14, 26);
  });
  terminal.type({term::Key::character('3'), k::f10, term::Key::character('y')});
  terminal.probe([&](const auto& t) {
    EXPECT_EQ(t.row_text(12).find("[ Inner ]"), std::string::npos);
    check_cursor(5, 12);
    // 32001 is the number of the accepted result, and yes_no_value gives 0 for the outer form's
    // number field.
    EXPECT_EQ(log, std::vector<std::string>{"32001 0"});
  });
  terminal.type({k::escape, term::Key::character('y')});
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  // 3 typed over the blank of " 0" makes 30. The inner form stored it when accepted, so quitting
  // the outer one does not undo it.
  EXPECT_EQ(inner_value, 30);
}

TEST_F(HooksTest, HooksReturningZeroEndTheRunWithZero) {
  first.set_exit_hook([](Form&) { return kit::HookResult::reject; });
  terminal.type(k::enter);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::stopped_by_hook);

  Form other(kit, kFormRect, 1, Border::single);
  other.add_field(1, 1, "", "UU", kit::bind_number(values[0]));
  // The run ends before a key is read, so none is queued for it.
  other.set_begin_hook([](Form&) { return kit::HookResult::reject; });
  EXPECT_EQ(other.show_run_take_down(), kit::FormResult::stopped_by_hook);
  // A null hook removes the earlier one, so this run gets as far as F10; the end hook then
  // replaces the accepted result with its own.
  other.set_begin_hook(nullptr);
  other.set_end_hook([](Form&) { return kit::HookResult::reject; });
  terminal.type({k::f10, term::Key::character('y')});
  EXPECT_EQ(other.show_run_take_down(), kit::FormResult::stopped_by_hook);
}

TEST_F(HooksTest, BeginAndEndHooksRunOncePerRun) {
  form.set_begin_hook([&](Form&) {
    log.push_back("begin");
    return kit::HookResult::go_on;
  });
  form.set_end_hook([&](Form&) {
    log.push_back("end");
    return kit::HookResult::go_on;
  });
  form.show();
  for (int run = 0; run < 2; ++run) {
    // Enter changes fields within the run, which must not call either hook again. The end hook
    // runs although the form is abandoned.
    terminal.type({k::enter, k::escape, term::Key::character('y')});
    EXPECT_EQ(form.run(0), kit::FormResult::abandoned);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(HooksTest, RunStartsAtTheGivenItem) {
  // Items count from 0, so run(1) starts in the second field, at row 5.
  terminal.probe([&](const auto&) { check_cursor(5, 12); });
  terminal.type({k::escape, term::Key::character('y')});
  form.show();
  form.run(1);
}

}  // namespace
}  // namespace kit_test
