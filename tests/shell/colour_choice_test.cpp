#include "shell/colour_choice.h"

#include <gtest/gtest.h>

namespace {

// Any value but the empty one asks for no colour, "0" and "false" included.
TEST(NoColorVariable, SetAndNotEmptyAsksForNoColour) {
  EXPECT_FALSE(shell::no_colour_asked(nullptr));
  EXPECT_FALSE(shell::no_colour_asked(""));
  EXPECT_TRUE(shell::no_colour_asked("1"));
  EXPECT_TRUE(shell::no_colour_asked("0"));
  EXPECT_TRUE(shell::no_colour_asked("false"));
}

}  // namespace
