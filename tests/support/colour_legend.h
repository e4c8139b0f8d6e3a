#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "kit/colour_table.h"
#include "support/scripted_terminal.h"

namespace test_support {

// A colour table entry, named by its role, and the letter that stands for it
// in a colour block.
struct RoleLetter {
  char letter;
  int role;
};

// The letters for the roles' attributes on the table's display. Two roles
// that look alike there cannot be told apart on the screen, so naming both
// with different letters fails the test.
inline Legend colour_legend(const kit::ColourTable& colours, std::initializer_list<RoleLetter> roles) {
  Legend legend;
  for (const RoleLetter& role : roles) {
    const std::uint8_t attr = colours.attr(role.role);
    for (const ColourLetter& known : legend) {
      if (known.attr == attr && known.letter != role.letter) {
        ADD_FAILURE() << "the colours of '" << known.letter << "' and '" << role.letter << "' look alike";
      }
    }
    legend.push_back({role.letter, attr});
  }
  return legend;
}

}  // namespace test_support
