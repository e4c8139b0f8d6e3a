/*
 * Draws windows on a screen of 25 rows and 80 columns and compares the resulting cells, character
 * and attribute together, with what borders, shadows, titles and writes should leave there. The
 * fixture supplies a kit, which holds the screen image and the colour table, and a terminal, which
 * turns that image into text. Rectangles are given as row, column, height and width, while write
 * positions count from inside the border.
 */
#include "kit/window.h"

#include <gtest/gtest.h>

#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "support/case_names.h"
#include "support/kit_fixture.h"
#include "support/scripted_terminal.h"

namespace {

using kit::Border;
using kit::Rect;
using kit::Window;

class WindowTest : public test_support::KitTest {
 protected:

  // A reference to the live image: a test that needs an earlier state must copy it before drawing.
  const term::ScreenImage& screen() { return kit.screen().image(); }

  std::string terminal_row(int row, int col, int count) {
    // The terminal shows the current image only once it is presented and flushed, so both come
    // before the text is read.
    terminal.present(screen(), kit.cursor());
    terminal.flush();
    return terminal.text(row, col, count);
  }

  // A backdrop of distinct characters, freed while shown so it stays painted.
  void paint_backdrop() {
    Window backdrop(kit, {0, 0, 25, 80}, 1);
    backdrop.show();
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < 80; ++col) {
        // Neighbours in a row or column differ, so a cell restored from one place off shows up:
        // row 3, column 5 gives 8 and 'I', column 6 gives 'J'.
        backdrop.put(row, col, {static_cast<std::uint8_t>('A' + (row + col) % 26), 0x03});
      }
    }
  }
};

TEST_F(WindowTest, HidingOverlappingWindowsInAnyOrderGivesBackTheScreen) {
  paint_backdrop();
  const term::ScreenImage before = screen();
  // Indices into windows, which are shown as a, b, c. {2, 1, 0} peels from the top; the other
  // three begin with a window that still has another above it.
  const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}};
  for (const auto& order : orders) {
    // The three share rows 9 to 12, columns 20 to 34, so hiding one must not bring back what a
    // window already hidden had there.
    Window a(kit, {3, 5, 10, 30}, 7, Border::single);
    Window b(kit, {6, 20, 8, 30}, 2, Border::double_line);
    Window c(kit, {9, 10, 5, 50}, 6, Border::none);
    a.set_shadow();
    b.set_shadow();
    Window* windows[] = {&a, &b, &c};
    for (Window* w : windows) w->show();
    for (int i : order) windows[i]->hide();
    EXPECT_EQ(screen(), before);
  }
}

TEST_F(WindowTest, HidingALowerWindowKeepsTheUpperOneOnTop) {
  paint_backdrop();
  const term::ScreenImage before = screen();
  Window lower(kit, {5, 5, 6, 20}, 7, Border::single);
  Window upper(kit, {7, 10, 6, 20}, 2, Border::single);
  lower.show();
  upper.show();
  const term::ScreenImage with_both = screen();
  lower.hide();
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const bool in_upper = upper.outer().contains(row, col);
      EXPECT_EQ(screen()[row][col], in_upper ? with_both[row][col] : before[row][col]) << row << "," << col;
    }
  }
}

TEST_F(WindowTest, ShadowRecoloursTwoBandsAndKeepsTheCharacters) {
  paint_backdrop();
  const term::ScreenImage before = screen();
  Window w(kit, {8, 23, 4, 32}, 6, Border::double_line);
  w.set_shadow();
  w.show();
  const std::uint8_t shadow = kit.colours().attr(kit::colour::shadow);
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      // The window covers rows 8 to 11 and columns 23 to 54. Its shadow is two columns wide on the
      // right, starting one row down, and one row high below, starting two columns in; both bands
      // include row 12, columns 55 and 56.
      const bool right_band = col >= 55 && col <= 56 && row >= 9 && row <= 12;
      const bool bottom_band = row == 12 && col >= 25 && col <= 56;
      if (w.outer().contains(row, col)) continue;
      term::Cell expected = before[row][col];
      if (right_band || bottom_band) expected.attr = shadow;
      EXPECT_EQ(screen()[row][col], expected) << row << "," << col;
    }
  }
}

TEST_F(WindowTest, BorderCharactersAndClearedTextArea) {
  Window single(kit, {0, 0, 3, 4}, 7, Border::single);
  single.show();
  const std::uint8_t attr = kit.colours().attr(7);
  const std::uint8_t expected[3][4] = {{0xDA, 0xC4, 0xC4, 0xBF}, {0xB3, ' ', ' ', 0xB3}, {0xC0, 0xC4, 0xC4, 0xD9}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) EXPECT_EQ(screen()[row][col], (term::Cell{expected[row][col], attr}));
  }
  Window dbl(kit, {10, 10, 3, 3}, 7, Border::double_line);
  dbl.show();
  EXPECT_EQ(screen()[10][10].ch, 0xC9);
  EXPECT_EQ(screen()[10][11].ch, 0xCD);
  EXPECT_EQ(screen()[10][12].ch, 0xBB);
  EXPECT_EQ(screen()[11][10].ch, 0xBA);
  EXPECT_EQ(screen()[12][12].ch, 0xBC);
  EXPECT_EQ(screen()[12][10].ch, 0xC8);
}

struct TitleCase {
  int width;
  const char* title;
  int start;
  const char* shown;
  friend void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.title; }
};

class WindowTitle : public WindowTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(WindowTitle, IsCentredAndCutToWidthLessFour) {
  const TitleCase& c = GetParam();
  Window w(kit, {2, 0, 5, c.width}, 1, Border::single);
  w.set_title(c.title);
  w.set_title_colour(7);
  w.show();
  const std::string shown = c.shown;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(screen()[2][c.start + static_cast<int>(i)],
              (term::Cell{static_cast<std::uint8_t>(shown[i]), kit.colours().attr(7)}));
  }
  // The border line goes on directly beside the title, with no blank between them.
  EXPECT_EQ(screen()[2][c.start - 1].ch, 0xC4);
  EXPECT_EQ(screen()[2][c.start + static_cast<int>(shown.size())].ch, 0xC4);
}

// The title starts at half the room left over, rounded down: (59 - 16) / 2 = 21 and (76 - 17) / 2
// = 29. In width 10 only 10 - 4 = 6 characters stay, from column (10 - 6) / 2 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, WindowTitle,
                         testing::Values(TitleCase{59, "Character Editor", 21, "Character Editor"},
                                         TitleCase{76, "Current Adventure", 29, "Current Adventure"},
                                         TitleCase{10, "Far too long a title", 2, "Far to"}),
                         [](const testing::TestParamInfo<TitleCase>& param_info) {
                           return test_support::identifier(param_info.param.title);
                         });

TEST_F(WindowTest, WritesChangeOnlyTheirCellsAndDoNotWrap) {
  Window w(kit, {5, 10, 4, 12}, 7, Border::single);
  w.show();
  w.write(0, 2, "ABC", 2);
  // The text area is 10 cells wide, so from column 7 only three characters fit; the rest is
  // dropped and the border beside and below stays whole.
  w.write(1, 7, "TOOLONGTEXT", 6);
  const std::uint8_t window_attr = kit.colours().attr(7);
  EXPECT_EQ(terminal_row(6, 10, 12), "│  ABC     │");
  EXPECT_EQ(screen()[6][13].attr, kit.colours().attr(2));
  EXPECT_EQ(screen()[6][16].attr, window_attr);
  EXPECT_EQ(terminal_row(7, 10, 12), "│       TOO│");
  EXPECT_EQ(terminal_row(8, 10, 12), "└──────────┘");
  EXPECT_EQ(kit.cursor().shape, term::CursorShape::overwrite);
}

TEST_F(WindowTest, CentredWritesStartAtHalfTheRoomAndNeverBelowZero) {
  Window w(kit, {0, 0, 3, 12}, 7, Border::single);
  w.show();
  // (10 - 4) / 2 = 3, plus 1 for the border. The 14 letters further down would start at -2, so
  // they begin at 0 and lose the last four.
  w.write_centred(0, "ABCD", 7);
  EXPECT_EQ(screen()[1][1 + 3].ch, 'A');
  w.write_centred(0, "ABCDEFGHIJKLMN", 7);
  EXPECT_EQ(screen()[1][1].ch, 'A');
  EXPECT_EQ(screen()[1][10].ch, 'J');
  EXPECT_EQ(screen()[1][11].ch, 0xB3);
}

TEST_F(WindowTest, FreedWhileShownStaysPaintedUntilTheScreenIsCleared) {
  {
    // Leaving the block destroys the window without hide(), so the cells beneath are not put back.
    Window w(kit, {0, 0, 25, 80}, 1);
    w.show();
    w.fill(0, 0, 176);
  }
  EXPECT_EQ(screen()[24][79], (term::Cell{176, kit.colours().attr(1)}));
  kit.clear_screen();
  EXPECT_EQ(screen()[24][79], term::Cell{});
}

TEST_F(WindowTest, MovedWindowIsDrawnAtItsNewPlace) {
  Window w(kit, {24, 0, 1, 80}, 7);
  w.show();
  w.move({20, 0, 1, 80});
  EXPECT_EQ(screen()[24][0], term::Cell{});
  EXPECT_EQ(screen()[20][0].attr, kit.colours().attr(7));
}

}  // namespace
