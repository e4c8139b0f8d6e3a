/*
 * Runs tables of cases through three conversions: terminal abilities to a DisplayKind, PC colour
 * numbers to curses ones, and a PC attribute byte with a DisplayKind to a CellStyle. Each table
 * row carries a label that names its test. An attribute holds the foreground in its low four bits
 * and the background in its high four, so 0x1F is bright white on blue. The table samples only
 * some of the 256 attributes, so a loop over all of them backs up the monochrome rule.
 */
#include "term/attribute_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.h"

namespace term {
namespace {

struct ClassifyCase {
  const char* what;
  int colours;
  // The count alone does not decide: 8 colours that cannot be set are monochrome, and so are 2
  // that can.
  bool can_set;
  DisplayKind expected;
  friend void PrintTo(const ClassifyCase& c, std::ostream* out) {
    *out << c.colours << " colours" << (c.can_set ? "" : ", cannot set them");
  }
};

class ClassifyDisplay : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyDisplay, FromTerminfoNumbers) {
  EXPECT_EQ(classify_display(GetParam().colours, GetParam().can_set), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyDisplay,
                         testing::Values(ClassifyCase{"tmux_256color", 256, true, DisplayKind::colours16},
                                         ClassifyCase{"xterm_16color", 16, true, DisplayKind::colours16},
                                         ClassifyCase{"screen", 8, true, DisplayKind::colours8},
                                         ClassifyCase{"vt100", -1, false, DisplayKind::monochrome},
                                         ClassifyCase{"numbers_but_no_way_to_set", 8, false, DisplayKind::monochrome},
                                         ClassifyCase{"too_few_colours", 2, true, DisplayKind::monochrome}),
                         test_support::NamedAfter<&ClassifyCase::what>{});

TEST(CursesColour, SwapsBlueAndRedCyanAndBrownAndKeepsBrightness) {
  // Indexed by PC colour. PC numbers keep blue in bit 0 and red in bit 2, curses the other way
  // round: PC 1 is COLOR_BLUE, which is 4, and PC 9 is 4 + 8 = 12.
  const int expected[16] = {COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
                            COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
                            COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
                            COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(curses_colour(pc), expected[pc]) << "PC colour " << pc;
}

constexpr int none = CellStyle::no_colour;

struct StyleCase {
  const char* what;
  std::uint8_t attr;
  DisplayKind kind;
  CellStyle expected;
  friend void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.what; }
};

class MapAttribute : public testing::TestWithParam<StyleCase> {};

TEST_P(MapAttribute, Looks) {
  const CellStyle style = map_attribute(GetParam().attr, GetParam().kind);
  // Fields a case leaves out keep CellStyle's defaults, so the comparisons also catch a look
  // switched on without being asked for.
  const CellStyle& e = GetParam().expected;
  EXPECT_EQ(style.foreground, e.foreground);
  EXPECT_EQ(style.background, e.background);
  EXPECT_EQ(style.bold, e.bold);
  EXPECT_EQ(style.reverse, e.reverse);
  EXPECT_EQ(style.underline, e.underline);
  EXPECT_EQ(style.hidden, e.hidden);
}

constexpr auto k16 = DisplayKind::colours16;
constexpr auto k8 = DisplayKind::colours8;
constexpr auto kMono = DisplayKind::monochrome;

// With 8 colours a bright foreground becomes bold: 0x1F is 15 on 1, giving 7, bold, on blue. A
// bright background has no such substitute, so 0xF0 looks like 0x70. In monochrome, equal halves
// such as 0x77 hide the text, while 0x1F stays readable and keeps only its brightness.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapAttribute,
    testing::Values(
        StyleCase{"sixteen_white_on_blue", 0x1F, k16, {.foreground = COLOR_WHITE + 8, .background = COLOR_BLUE}},
        StyleCase{"sixteen_black_on_black", 0x00, k16, {.foreground = COLOR_BLACK, .background = COLOR_BLACK}},
        StyleCase{"sixteen_bright_background", 0xE4, k16, {.foreground = COLOR_RED, .background = COLOR_YELLOW + 8}},
        StyleCase{"eight_white_on_blue_is_bold",
                  0x1F,
                  k8,
                  {.foreground = COLOR_WHITE, .background = COLOR_BLUE, .bold = true}},
        StyleCase{"eight_dark_grey_is_bold", 0x08, k8, {.foreground = COLOR_BLACK, .background = COLOR_BLACK, .bold = true}},
        StyleCase{"eight_light_grey_plain", 0x07, k8, {.foreground = COLOR_WHITE, .background = COLOR_BLACK}},
        StyleCase{"eight_bright_background_loses_brightness",
                  0xF0,
                  k8,
                  {.foreground = COLOR_BLACK, .background = COLOR_WHITE}},
        StyleCase{"mono_normal", 0x07, kMono, {}},
        StyleCase{"mono_bright", 0x0F, kMono, {.bold = true}},
        StyleCase{"mono_reverse", 0x70, kMono, {.reverse = true}},
        StyleCase{"mono_invisible", 0x00, kMono, {.hidden = true}},
        StyleCase{"mono_underline", 0x01, kMono, {.underline = true}},
        StyleCase{"mono_bright_underline", 0x09, kMono, {.bold = true, .underline = true}},
        StyleCase{"mono_bright_reverse", 0x78, kMono, {.bold = true, .reverse = true}},
        StyleCase{"mono_same_colours_hidden", 0x77, kMono, {.hidden = true}},
        StyleCase{"mono_colour_attribute_readable", 0x1F, kMono, {.bold = true}}),
    test_support::NamedAfter<&StyleCase::what>{});

// The plain TEST can share the name MapAttribute because the parameterised suite is registered
// under the prefix "Cases/".
TEST(MapAttribute, MonochromeUsesNoColour) {
  for (int attr = 0; attr < 256; ++attr) {
    const CellStyle style = map_attribute(static_cast<std::uint8_t>(attr), kMono);
    EXPECT_EQ(style.foreground, none);
    EXPECT_EQ(style.background, none);
  }
}

}  // namespace
}  // namespace term
