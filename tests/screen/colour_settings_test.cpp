/*
 * Checks two scope objects that switch entries of the colour table while they live: one for the
 * bar menu and one for the field colour of pop-ups. Each test reads the attributes inside the
 * scope and again after it, on colour and on monochrome. The high digit of an attribute is the
 * background and the low digit the foreground.
 */
#include "screen/colour_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "kit/colour_roles.h"
#include "kit/colour_table.h"
#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "screen/screen_settings.h"
#include "support/scripted_terminal.h"

namespace {

using kit::colour::current_item;
using kit::colour::field;
using kit::colour::menu_item;
using kit::colour::selection_letter;

TEST(MenuColours, BarAndStandard) {
  for (bool colour_display : {true, false}) {
    kit::ColourTable colours(colour_display);
    {
      // The bar has blue on light grey (0x71) for its items and black on cyan (0x30) for the
      // current one. Once the scope ends, items take 0x30 and the current one 0x70. On monochrome
      // the two simply trade 0x07 and 0x70.
      const screen::BarMenuColours bar(colours);
      EXPECT_EQ(colours.attr(menu_item), colour_display ? 0x71 : 0x07);
      EXPECT_EQ(colours.attr(current_item), colour_display ? 0x30 : 0x70);
      EXPECT_EQ(colours.attr(selection_letter), colour_display ? 0x7B : 0x0F);
    }
    EXPECT_EQ(colours.attr(menu_item), colour_display ? 0x30 : 0x70);
    EXPECT_EQ(colours.attr(current_item), colour_display ? 0x70 : 0x07);
    EXPECT_EQ(colours.attr(selection_letter), colour_display ? 0x39 : 0x70);
  }
}

// Light cyan on blue while a pop-up lives; black on light grey again however
// its scope is left.
TEST(PopUpColours, SwitchTheFieldColourWhileTheyLive) {
  test_support::ScriptedTerminal terminal;
  kit::Kit kit(terminal);
  screen::apply_screen_settings(kit);
  kit::ColourTable& colours = kit.colours();
  const auto others = [&] {
    return std::array{colours.attr(kit::colour::current_field), colours.attr(screen::colour::form)};
  };
  const auto before = others();
  {
    screen::PopUpColours pop_up(colours);
    EXPECT_EQ(colours.attr(field), 0x1B);
    EXPECT_EQ(others(), before) << "only the field colour switches";
  }
  EXPECT_EQ(colours.attr(field), 0x70);

  // Stack unwinding destroys pop_up before EXPECT_THROW catches the exception, so the field colour
  // must already be back at the next check.
  const auto open_and_fail = [&] {
    screen::PopUpColours pop_up(colours);
    throw std::runtime_error("failure inside the pop-up");
  };
  EXPECT_THROW(open_and_fail(), std::runtime_error);
  EXPECT_EQ(colours.attr(field), 0x70);
}

TEST(PopUpColours, KeepTheMonochromeFieldAttribute) {
  kit::ColourTable colours(false);
  {
    screen::PopUpColours pop_up(colours);
    EXPECT_EQ(colours.attr(field), kit::mono::normal);
  }
  EXPECT_EQ(colours.attr(field), kit::mono::normal);
}

}  // namespace
