/*
 * Checks the text a Key prints as and how mouse keys compare. Printing goes through the stream
 * operator into a string; the mouse checks build their keys with Key::mouse from a kind, a row and
 * a column.
 */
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
  // 0x1FE is 510: a code without a name of its own prints as its decimal number.
  EXPECT_EQ(printed(Key(0x1FE)), "key 510");
  EXPECT_EQ(printed(Key::mouse(keys::click, 5, 10)), "Click at 5,10");
  EXPECT_EQ(printed(Key::mouse(keys::wheel_down, 0, 79)), "Wheel down at 0,79");
}

TEST(MouseKey, IsOfItsKindAtEveryCellAndNoOtherKey) {
  const Key click = Key::mouse(keys::click, 3, 4);
  EXPECT_TRUE(click.is_mouse());
  EXPECT_TRUE(click.is(keys::click));
  EXPECT_FALSE(click.is(keys::wheel_up));
  EXPECT_EQ(click.row(), 3);
  EXPECT_EQ(click.col(), 4);
  EXPECT_FALSE(click.is_character());
  // is() looks at the kind alone, while equality also takes in the cell.
  EXPECT_NE(click, Key::mouse(keys::click, 3, 5));
  EXPECT_FALSE(keys::enter.is_mouse());
  EXPECT_FALSE(keys::unknown.is_mouse());
  EXPECT_TRUE(Key::mouse(keys::wheel_up, 0, 0).is_mouse());
}

}  // namespace
}  // namespace term
