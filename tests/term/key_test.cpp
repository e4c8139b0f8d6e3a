#include "term/key.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace term {
namespace {

std::string printed(Key key) {
  std::ostringstream out;
  out << key;
  return out.str();
}

TEST(KeyPrinting, ReadsAsOnTheKeyboard) {
  EXPECT_EQ(printed(keys::f10), "F10");
  EXPECT_EQ(printed(keys::f(1)), "F1");
  EXPECT_EQ(printed(keys::shift_f3), "Shift-F3");
  EXPECT_EQ(printed(keys::enter), "Enter");
  EXPECT_EQ(printed(keys::ctrl_home), "Ctrl-Home");
  EXPECT_EQ(printed(keys::unknown), "an unknown key");
  EXPECT_EQ(printed(Key::character('a')), "'a'");
  EXPECT_EQ(printed(Key::character(0x82)), "'\xC3\xA9'");  // e acute
  EXPECT_EQ(printed(Key(0x1FE)), "key 510");
}

}  // namespace
}  // namespace term
