/*
 * Checks the two-line hint that use_save_hint gives a form: it covers rows 22 and 23 while the
 * form runs, is gone afterwards, and takes clicks in place of F10 and Escape. Keys and probes are
 * queued before show_run_take_down(), which works through them in order.
 */
#include "screen/save_hint.h"

#include <gtest/gtest.h>

#include "kit/form.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"
#include "support/scripted_terminal.h"

namespace {

TEST(SaveHint, ShownWhileTheFormRunsAndGoneAfter) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  // Fills rows 20 to 24 with x, so that the hint has something to cover and its removal can be
  // seen.
  kit::Window below(kit, {20, 0, 5, 80}, 7);
  below.show();
  below.fill(0, 0, 'x');

  std::array<char, 5> text{};
  kit::Form form(kit, {2, 10, 5, 40}, 1, kit::Border::single);
  form.add_field(1, 1, "Name: ", "XXXX", kit::bind_text(text));
  screen::use_save_hint(form);

  terminal.probe([&kit](const test_support::ScriptedTerminal& t) {
    const std::uint8_t hint = kit.colours().attr(screen::colour::save_hint);
    EXPECT_EQ(t.text(22, 27, 25), "Press the F10 key to save") << t.dump();
    EXPECT_EQ(t.text(23, 22, 35), "Press the ESC key to ignore changes");
    // Blanks in the hint's colour at both ends of the line: the hint takes the whole width, not
    // just the cells of its text.
    EXPECT_EQ(t.cell(22, 0), (term::Cell{' ', hint}));
    EXPECT_EQ(t.cell(23, 79), (term::Cell{' ', hint}));
  });
  terminal.type(term::keys::escape);
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);

  terminal.type(term::keys::enter);
  kit.read_key();
  EXPECT_EQ(terminal.row_text(22), std::string(80, 'x'));
  EXPECT_EQ(terminal.row_text(23), std::string(80, 'x'));
}

// A form can be ended with the mouse alone: its hint's first line is F10,
// the second Escape, on the cells of their text.
TEST(SaveHint, ItsLinesTakeAClickAsF10AndEscape) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  // The screen settings are not applied here, so F10 has to be bound to accept for the click on
  // the first line to end the form that way.
  kit.form_defaults().field_keys.bind(term::keys::f10, kit::FieldCommand::accept);
  std::array<char, 5> text{'a', 'b', 'c', 'd', '\0'};
  kit::Form form(kit, {2, 10, 5, 40}, 1, kit::Border::single);
  form.add_field(1, 1, "Name: ", "XXXX", kit::bind_text(text));
  screen::use_save_hint(form);
  const auto click = [](int row, int col) { return term::Key::mouse(term::keys::click, row, col); };

  // Beside the text of the lines: nothing.
  terminal.type({term::keys::f6, click(22, 26), click(22, 52), click(23, 21), click(23, 57)});
  // The first line's 25 characters fill columns 27 to 51 and the second's 35 fill 22 to 56, so the
  // clicks above miss by one column on each side. F6 has blanked the field, which shows in the
  // accepted text.
  terminal.type(click(22, 27));
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::accepted);
  EXPECT_EQ(std::string(text.data()), "");

  // F6 blanks the field again, but an abandoned form must leave the bound text as it was.
  terminal.type({term::keys::f6, click(23, 56)});
  text = {'a', 'b', 'c', 'd', '\0'};
  EXPECT_EQ(form.show_run_take_down(), kit::FormResult::abandoned);
  EXPECT_EQ(std::string(text.data()), "abcd");
}

}  // namespace
