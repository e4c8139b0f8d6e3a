/*
 * Checks which display attribute a colour table gives for a colour number, on a colour and on a
 * monochrome display. The flag passed to the constructor picks the display, and set() takes both
 * forms of a colour and keeps the one that fits. The legend test builds on this: it needs two
 * roles that differ in one table and coincide in the other.
 */
#include "kit/colour_table.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/colour_roles.h"
#include "support/case_names.h"
#include "support/colour_legend.h"

namespace {

struct StartCase {
  int colour;
  std::uint8_t colour_attr;
  std::uint8_t mono_attr;
  // GoogleTest finds this friend by argument lookup and prints a failing case with it.
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << "colour " << c.colour; }
};

class ColourTableStart : public testing::TestWithParam<StartCase> {};

TEST_P(ColourTableStart, HoldsTheValueForTheDisplayKind) {
  EXPECT_EQ(kit::ColourTable(true).attr(GetParam().colour), GetParam().colour_attr);
  EXPECT_EQ(kit::ColourTable(false).attr(GetParam().colour), GetParam().mono_attr);
}

INSTANTIATE_TEST_SUITE_P(Entries, ColourTableStart,
                         testing::Values(StartCase{1, 0x03, 0x07}, StartCase{2, 0x30, 0x70},
                                         StartCase{kit::colour::message_line, 0x1F, 0x70},
                                         StartCase{kit::colour::field, 0x70, 0x07},
                                         StartCase{kit::colour::current_item, 0x70, 0x0F},
                                         StartCase{kit::colour::selection_letter, 0x39, 0x70},
                                         StartCase{kit::colour::choice, 0x20, 0x0F},
                                         StartCase{kit::colour::current_choice, 0x70, 0x70}, StartCase{22, 0x70, 0x70},
                                         StartCase{kit::colour::shadow, 0x08, 0x07}),
                         [](const testing::TestParamInfo<StartCase>& param_info) {
                           // Test names must be unique, so a colour number can be listed just once
                           // above.
                           return "colour_" + std::to_string(param_info.param.colour);
                         });

TEST(ColourLegend, RolesThatLookAlikeOnTheDisplayCannotHaveTwoLetters) {
  const kit::ColourTable colour(true), mono(false);
  // The first element spells out its type so that auto can deduce an initializer list; the second
  // can then be bare braces.
  const auto roles = {test_support::RoleLetter{'f', kit::colour::field}, {'s', kit::colour::shadow}};
  EXPECT_EQ(test_support::colour_legend(colour, roles),
            (test_support::Legend{{'f', colour.attr(kit::colour::field)}, {'s', colour.attr(kit::colour::shadow)}}));
  // On the monochrome display both roles are 0x07, so one letter could not be told from the other.
  EXPECT_NONFATAL_FAILURE(test_support::colour_legend(mono, roles), "the colours of 'f' and 's' look alike");
}

TEST(ColourTable, SettingStoresTheFormThatFitsTheDisplay) {
  kit::ColourTable colour(true), mono(false);
  for (auto* table : {&colour, &mono}) table->set(6, {kit::mono::reverse, kit::PcColour::white, kit::PcColour::red});
  // Red, 4, is the background in the high half and white, 15, the text in the low half: 0x4F.
  EXPECT_EQ(colour.attr(6), 0x4F);
  EXPECT_EQ(mono.attr(6), 0x70);
}

TEST(ColourTable, EveryEntryExists) {
  kit::ColourTable table(true);
  table.set(43, {kit::mono::invisible, kit::PcColour::yellow, kit::PcColour::blue});
  EXPECT_EQ(table.attr(43), 0x1E);
  EXPECT_EQ(table.attr(0), 0x07);
}

}  // namespace
