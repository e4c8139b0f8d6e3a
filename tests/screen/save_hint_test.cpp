/*
 * Checks the two-line save hint that accompanies a running form. A window filled with 'x' lies
 * below the hint, so the test can see both that the hint covers whole rows and that those rows
 * come back when the form is taken down.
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
  kit::Window below(kit, {20, 0, 5, 80}, 7);
  below.show();
  below.fill(0, 0, 'x');

  std::array<char, 5> text{};
  kit::Form form(kit, {2, 10, 5, 40}, 1, kit::Border::single);
  form.add_field(1, 1, "Name: ", "XXXX", kit::bind_text(text));
  screen::use_save_hint(form);

  terminal.probe([&kit](const test_support::ScriptedTerminal& t) {
    const std::uint8_t hint = kit.colours().attr(screen::colour::save_hint);
    // Both lines are centred in 80 columns: (80 - 25) / 2 = 27 and (80 - 35) / 2 = 22. The cells
    // at the screen edges show that the hint's colour fills the full width.
    EXPECT_EQ(t.text(22, 27, 25), "Press the F10 key to save") << t.dump();
    EXPECT_EQ(t.text(23, 22, 35), "Press the ESC key to ignore changes");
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

}  // namespace
