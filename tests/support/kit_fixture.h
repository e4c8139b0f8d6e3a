#pragma once

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "support/scripted_terminal.h"

namespace test_support {

// A kit on a scripted terminal: what the kit and screen tests draw on, and
// what the program fixture starts from.
class KitTest : public testing::Test {
 protected:
  ScriptedTerminal terminal;
  kit::Kit kit{terminal};
};

}  // namespace test_support
