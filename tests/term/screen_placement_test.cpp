#include "term/screen_placement.h"

#include <gtest/gtest.h>

namespace term {
namespace {

TEST(PlaceScreen, CentresOnLargerTerminalsAndRefusesSmallerOnes) {
  EXPECT_EQ(place_screen(25, 80), (Placement{true, 0, 0}));
  EXPECT_EQ(place_screen(31, 100), (Placement{true, 3, 10}));
  EXPECT_EQ(place_screen(26, 81), (Placement{true, 0, 0}));
  EXPECT_FALSE(place_screen(24, 80).fits);
  EXPECT_FALSE(place_screen(25, 79).fits);
  EXPECT_FALSE(place_screen(0, 0).fits);
}

TEST(SizeNotice, OneLineWhenItFitsElseBrokenBetweenPhrases) {
  EXPECT_EQ(size_notice(20, 79),
            (std::vector<std::string>{"Grimholt Save Game Editor needs a terminal of at least 80 x 25 (now 79 x 20)"}));
  EXPECT_EQ(
      size_notice(20, 70),
      (std::vector<std::string>{"Grimholt Save Game Editor needs a terminal of at least 80 x 25", "(now 70 x 20)"}));
  EXPECT_EQ(size_notice(10, 40), (std::vector<std::string>{"Grimholt Save Game Editor needs a terminal",
                                                           "of at least 80 x 25 (now 40 x 10)"}));
}

}  // namespace
}  // namespace term
