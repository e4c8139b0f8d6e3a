#include "term/attribute_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "support/case_names.h"

namespace term {
namespace {

constexpr DisplayCaps kSixteen{DisplayKind::colours16, false};
constexpr DisplayCaps kSixteenIn256Pairs{DisplayKind::colours16, true};
constexpr DisplayCaps kEight{DisplayKind::colours8, true};
constexpr DisplayCaps kMono{DisplayKind::monochrome, false};

struct ClassifyCase {
  const char* name;
  int colours;
  int pairs;
  bool can_set;
  DisplayCaps expected;
  friend void PrintTo(const ClassifyCase& c, std::ostream* out) {
    *out << c.colours << " colours, " << c.pairs << " pairs" << (c.can_set ? "" : ", cannot set them");
  }
};

class ClassifyDisplay : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyDisplay, FromTerminfoNumbers) {
  const auto& c = GetParam();
  const DisplayCaps caps = classify_display(c.colours, c.pairs, c.can_set);
  EXPECT_EQ(caps.kind, c.expected.kind);
  EXPECT_EQ(caps.light_grey_on_black_in_pair_zero, c.expected.light_grey_on_black_in_pair_zero);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyDisplay,
                         testing::Values(ClassifyCase{"tmux_256color", 256, 65536, true, kSixteen},
                                         ClassifyCase{"xterm_16color", 16, 256, true, kSixteenIn256Pairs},
                                         ClassifyCase{"screen_xterm_linux", 8, 64, true, kEight},
                                         ClassifyCase{"eight_with_many_pairs", 8, 32767, true,
                                                      {DisplayKind::colours8, false}},
                                         ClassifyCase{"too_few_pairs_for_sixteen", 16, 64, true, kEight},
                                         ClassifyCase{"vt100", -1, -1, false, kMono},
                                         ClassifyCase{"no_way_to_set_them", 8, 64, false, kMono},
                                         ClassifyCase{"two_colours", 2, 4, true, kMono}),
                         test_support::NamedAfter<&ClassifyCase::name>{});

TEST(CursesColour, SwapsBlueAndRedCyanAndBrownAndKeepsBrightness) {
  const int expected[16] = {COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
                            COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
                            COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
                            COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(curses_colour(pc), expected[pc]) << "PC colour " << pc;
}

// Every colour pair a display uses is set up with the colours the mapping
// promises, and no two attributes that differ on screen share a pair.
void expect_pairs_match_attributes(const DisplayCaps& caps, int colours, int highest_pair) {
  const auto pairs = colour_pairs(caps);
  ASSERT_EQ(static_cast<int>(pairs.size()), colours * colours - (caps.light_grey_on_black_in_pair_zero ? 1 : 0));
  std::set<int> numbers;
  for (const auto& pair : pairs) {
    EXPECT_GT(pair.pair, 0);
    EXPECT_LE(pair.pair, highest_pair);
    numbers.insert(pair.pair);
  }
  EXPECT_EQ(numbers.size(), pairs.size());
  for (int attr = 0; attr < 256; ++attr) {
    const int fg = attr & 0x0F, bg = attr >> 4;
    const CellStyle style = map_attribute(static_cast<std::uint8_t>(attr), caps);
    const int expected_fg = curses_colour(colours == 16 ? fg : fg & 7);
    const int expected_bg = curses_colour(colours == 16 ? bg : bg & 7);
    if (style.pair == 0) {
      EXPECT_TRUE(caps.light_grey_on_black_in_pair_zero);
      EXPECT_EQ(expected_fg, COLOR_WHITE) << "attr " << attr;
      EXPECT_EQ(expected_bg, COLOR_BLACK) << "attr " << attr;
      continue;
    }
    bool found = false;
    for (const auto& pair : pairs) {
      if (pair.pair != style.pair) continue;
      found = true;
      EXPECT_EQ(pair.foreground, expected_fg) << "attr " << attr;
      EXPECT_EQ(pair.background, expected_bg) << "attr " << attr;
    }
    EXPECT_TRUE(found) << "attr " << attr << " uses pair " << style.pair;
  }
}

TEST(ColourPairs, SixteenColoursGiveAll256CombinationsAbovePairZero) {
  expect_pairs_match_attributes(kSixteen, 16, 256);
}

TEST(ColourPairs, SixteenColoursIn256PairsPutLightGreyOnBlackInPairZero) {
  expect_pairs_match_attributes(kSixteenIn256Pairs, 16, 255);
}

TEST(ColourPairs, EightColoursFitPairs1To63) { expect_pairs_match_attributes(kEight, 8, 63); }

TEST(ColourPairs, MonochromeHasNone) { EXPECT_TRUE(colour_pairs(kMono).empty()); }

struct StyleCase {
  const char* what;
  std::uint8_t attr;
  DisplayCaps caps;
  bool bold;
  bool reverse;
  bool underline;
  bool hidden;
  friend void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.what; }
};

class MapAttribute : public testing::TestWithParam<StyleCase> {};

TEST_P(MapAttribute, Attributes) {
  const auto& c = GetParam();
  const CellStyle style = map_attribute(c.attr, c.caps);
  EXPECT_EQ(style.bold, c.bold);
  EXPECT_EQ(style.reverse, c.reverse);
  EXPECT_EQ(style.underline, c.underline);
  EXPECT_EQ(style.hidden, c.hidden);
  if (c.caps.kind == DisplayKind::monochrome) {
    EXPECT_EQ(style.pair, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapAttribute,
    testing::Values(StyleCase{"sixteen_white_on_blue", 0x1F, kSixteen, false, false, false, false},
                    StyleCase{"sixteen_black_on_black", 0x00, kSixteen, false, false, false, false},
                    StyleCase{"eight_white_on_blue_is_bold", 0x1F, kEight, true, false, false, false},
                    StyleCase{"eight_dark_grey_is_bold", 0x08, kEight, true, false, false, false},
                    StyleCase{"eight_light_grey_plain", 0x07, kEight, false, false, false, false},
                    StyleCase{"eight_bright_background_not_bold", 0x70 | 0x80, kEight, false, false, false, false},
                    StyleCase{"mono_normal", 0x07, kMono, false, false, false, false},
                    StyleCase{"mono_bright", 0x0F, kMono, true, false, false, false},
                    StyleCase{"mono_reverse", 0x70, kMono, false, true, false, false},
                    StyleCase{"mono_invisible", 0x00, kMono, false, false, false, true},
                    StyleCase{"mono_underline", 0x01, kMono, false, false, true, false},
                    StyleCase{"mono_bright_underline", 0x09, kMono, true, false, true, false},
                    StyleCase{"mono_bright_reverse", 0x78, kMono, true, true, false, false},
                    StyleCase{"mono_same_colours_hidden", 0x77, kMono, false, false, false, true},
                    StyleCase{"mono_colour_attribute_readable", 0x1F, kMono, true, false, false, false}),
    test_support::NamedAfter<&StyleCase::what>{});

TEST(MapAttribute, EightColoursIgnoreBrightnessForThePair) {
  EXPECT_EQ(map_attribute(0x1F, kEight).pair, map_attribute(0x17, kEight).pair);
  EXPECT_EQ(map_attribute(0x08, kEight).pair, map_attribute(0x80, kEight).pair);
  EXPECT_NE(map_attribute(0x1F, kSixteen).pair, map_attribute(0x17, kSixteen).pair);
}

}  // namespace
}  // namespace term
