/*
 * Runs the one-field selection form, whose list of choices opens by itself, once with a shadow and
 * once without. The fixture supplies two choices and a blank buffer; each test queues its keys and
 * probes, calls run(), and then looks at the form's result and at what the buffer holds.
 */
#include "screen/selection_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "platform/text_list.h"
#include "screen/screen_settings.h"
#include "support/keys.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

namespace keys = term::keys;
using test_support::letter;

struct SelectionCase {
  const char* label;
  screen::SelectionShadow shadow;
  // GoogleTest prints a parameter through this, so a failure shows the label instead of the raw
  // bytes of the struct.
  friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << '"' << c.label << '"'; }
};

// KitTest is the fixture already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second testing::Test base.
class SelectionForm : public test_support::KitTest, public testing::WithParamInterface<SelectionCase> {
 protected:
  SelectionForm() {
    screen::apply_screen_settings(kit);
    kit.message_line().place({24, 0, 1, 80});
    choices.append("GHSAVE1.SAV  First");
    choices.append("GHSAVE2.SAV  Second");
  }

  kit::FormResult run() {
    return screen::run_selection_form(kit, GetParam().label, "Pick one.", bound, choices, GetParam().shadow);
  }

  platform::TextList choices{100, 77};
  // Twelve blanks and the closing null: room for an 11-character name such as GHSAVE2.SAV and one
  // blank.
  std::array<char, 13> bound{"            "};
};

TEST_P(SelectionForm, LabelShadowAndTheListThatOpensByItself) {
  const std::string label = GetParam().label;
  const bool shadow = GetParam().shadow == screen::SelectionShadow::drop;
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.cell(9, 7).ch, 0xC9) << t.dump();
    EXPECT_EQ(t.cell(9, 70).ch, 0xBB);
    EXPECT_EQ(t.text(11, 9, static_cast<int>(label.size())), label);
    // The frame ends at column 70, so column 71 is the first one beside it and has the shadow's
    // colour only when a shadow is asked for.
    EXPECT_EQ(t.cell(10, 71).attr == kit.colours().attr(kit::colour::shadow), shadow);
    EXPECT_NE(t.dump().find("GHSAVE2.SAV  Second"), std::string::npos);
  });
  // Down and Enter pick the second row and close the list; only then does the form's own message
  // line show.
  terminal.type({keys::down, keys::enter});
  terminal.probe([](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 9), "Pick one."); });
  terminal.type(keys::enter);  // one field: Enter accepts at once
  EXPECT_EQ(run(), kit::FormResult::accepted);
  // The buffer takes the first 12 characters of "GHSAVE2.SAV  Second", which is the name and one
  // of the two blanks.
  EXPECT_EQ(std::string(bound.data()), "GHSAVE2.SAV ");
}

TEST_P(SelectionForm, EscapeAbandonsAtOnceAndLeavesTheBufferAlone) {
  terminal.type({keys::escape, letter('x'), keys::escape});
  EXPECT_EQ(run(), kit::FormResult::abandoned);
  EXPECT_EQ(std::string(bound.data()), "            ");
}

INSTANTIATE_TEST_SUITE_P(Labels, SelectionForm,
                         testing::Values(SelectionCase{"Game: ", screen::SelectionShadow::drop},
                                         SelectionCase{"Transfer party to: ", screen::SelectionShadow::none}),
                         [](const testing::TestParamInfo<SelectionCase>& param_info) {
                           // Names the cases by their shadow, since the labels hold blanks and
                           // colons, which a test name may not. A further case with either shadow
                           // would need a name of its own.
                           return param_info.param.shadow == screen::SelectionShadow::drop
                                      ? std::string("GameWithShadow")
                                      : std::string("TransferNoShadow");
                         });

}  // namespace
