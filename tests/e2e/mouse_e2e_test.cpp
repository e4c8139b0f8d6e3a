#include <gtest/gtest.h>

#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// The first cell of `text` on the screen, counted in cells (the screen is
// UTF-8, its box lines more than a byte each).
std::optional<CursorPosition> find_on_screen(const TmuxSession& session, std::string_view text) {
  const auto screen = session.screen();
  for (int row = 0; row < static_cast<int>(screen.size()); ++row) {
    const std::string& line = screen[static_cast<std::size_t>(row)];
    const std::size_t at = line.find(text);
    if (at == std::string::npos) continue;
    int col = 0;
    for (std::size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return CursorPosition{row, col};
  }
  return std::nullopt;
}

// The cell at (row, col) of the screen, as the bytes of its character.
std::string cell_at(const std::vector<std::string>& screen, int row, int col) {
  if (row < 0 || row >= static_cast<int>(screen.size())) return "";
  const std::string& line = screen[static_cast<std::size_t>(row)];
  int at = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    if (at == col) return line.substr(i, length);
    i += length;
    ++at;
  }
  return "";
}

struct BoxPlace {
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;
};

// The double-lined box around the text at `inside`: its corners looked for
// left and right on the row above, and down from there.
std::optional<BoxPlace> box_around(const TmuxSession& session, CursorPosition inside) {
  const auto screen = session.screen();
  const int top = inside.row - 1;
  int left = inside.col, right = inside.col;
  while (left >= 0 && cell_at(screen, top, left) != "╔") --left;
  while (right < 80 && cell_at(screen, top, right) != "╗") ++right;
  int bottom = top + 1;
  while (bottom < 25 && cell_at(screen, bottom, left) != "╚") ++bottom;
  if (left < 0 || right == 80 || bottom == 25 || cell_at(screen, bottom, right) != "╝") return std::nullopt;
  return BoxPlace{top, left, bottom - top + 1, right - left + 1};
}

// A click on every cell of the box's frame and of the shadow it casts (two
// columns right of it, one row below).
int click_frame_and_shadow(TmuxSession& session, const BoxPlace& box) {
  const int bottom = box.row + box.rows - 1, right = box.col + box.cols - 1;
  int clicks = 0;
  for (int row = box.row; row <= bottom + 1; ++row) {
    for (int col = box.col; col <= right + 2; ++col) {
      const bool edge = row == box.row || row == bottom || col == box.col || col == right;
      const bool frame = row <= bottom && col <= right && edge;
      const bool shadow = (col > right && row > box.row) || (row > bottom && col >= box.col + 2);
      if (!frame && !shadow) continue;
      session.click(row, col);
      ++clicks;
    }
  }
  return clicks;
}

// The editor in a game directory with fifteen saved games, under a terminal
// type that reports the mouse (tmux's own: vt100 does not), the mouse
// reports sent as xterm sends them in SGR mode.
class Mouse : public testing::Test {
 protected:
  Mouse() {
    dir.make_directory("SAVES");
    for (int game = 1; game <= 15; ++game) {
      // Appended: GCC 12 at -O3 takes `"0" + std::to_string(game)` for an
      // overlapping copy (a false -Wrestrict).
      std::string number = game < 10 ? "0" : "";
      number += std::to_string(game);
      dir.write("SAVES/GHSAVE" + number + ".SAV",
                fixtures::saved_game_bytes(test_support::saved_game("Game " + number, 2)));
    }
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Ashwood Staff"}};
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  TmuxOptions editor() const {
    TmuxOptions options;
    options.working_directory = dir.path();
    options.term = "tmux-256color";
    options.command = {"sh", "-c", "\"$0\"; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_EDITOR_BINARY};
    return options;
  }

  // Clicks the first cell of `text`, plus `cols`; false when it is not on
  // the screen.
  static testing::AssertionResult click_on(TmuxSession& session, std::string_view text, int cols = 0) {
    if (!session.wait_for_text(text)) return testing::AssertionFailure() << "no " << text << ":\n" << session.dump();
    const auto place = find_on_screen(session, text);
    if (!place) return testing::AssertionFailure() << "no " << text << ":\n" << session.dump();
    session.click(place->row, place->col + cols);
    return testing::AssertionSuccess();
  }

  fixtures::TempDir dir;
};

TEST_F(Mouse, ClicksChooseMenuItemsListRowsAndFields) {
  const fixtures::Bytes before = fixtures::read_file(dir.path() + "SAVES/GHSAVE03.SAV");
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("Current Adventure")) << session.dump();
  // The main menu: "Load" is at row 10, column 37.
  session.click(10, 38);
  ASSERT_TRUE(session.wait_for_text("Cursor keys scroll")) << session.dump();
  ASSERT_TRUE(click_on(session, "GHSAVE03.SAV", 3));
  ASSERT_TRUE(session.wait_for_text("Name of saved game file")) << session.dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for_text("GHSAVE03.SAV Game 03")) << session.dump();

  ASSERT_TRUE(click_on(session, "Edit  "));
  ASSERT_TRUE(click_on(session, "Characters"));
  ASSERT_TRUE(session.wait_for_text("Edit this character.")) << session.dump();
  // The menu bar's "Edit" at the bottom, then the Age field.
  ASSERT_TRUE(click_on(session, " Edit  Next", 1));
  ASSERT_TRUE(session.wait_for_text("Press the F10 key to save")) << session.dump();
  const auto age = find_on_screen(session, "Age: ");
  ASSERT_TRUE(age.has_value()) << session.dump();
  session.click(age->row, age->col + 6);
  ASSERT_TRUE(session.wait_for_text("Character's Age.")) << session.dump();
  EXPECT_TRUE(session.wait_until([&] {
    return session.cursor() == CursorPosition{age->row, age->col + 6};
  })) << session.cursor().row
      << "," << session.cursor().col << "\n"
      << session.dump();
  session.send_keys({"Escape", "y"});
  ASSERT_TRUE(session.wait_for_text("Edit this character.")) << session.dump();
  // The bar's "Main Menu" goes back to the Edit menu, its own to the main
  // menu.
  ASSERT_TRUE(click_on(session, "Main Menu"));
  ASSERT_TRUE(session.wait_for_text("Edit Characters.")) << session.dump();
  ASSERT_TRUE(click_on(session, "Main Menu"));
  ASSERT_TRUE(session.wait_for_text("Edit Characters or Party")) << session.dump();
  ASSERT_TRUE(click_on(session, "Quit  "));
  EXPECT_TRUE(session.wait_for_text("exit=0")) << session.dump();
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE03.SAV"), before);
}

// The Edit menu's pull-down lies over the main menu's Report, Xfer and Quit;
// a message box over the pull-down. A click on any cell of their frames or
// shadows is theirs, and runs nothing.
TEST_F(Mouse, AClickOnTheFrameOrShadowOfTheSubMenuOrAMessageBoxRunsNothing) {
  const fixtures::Bytes before = fixtures::read_file(dir.path() + "SAVES/GHSAVE03.SAV");
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("Current Adventure")) << session.dump();
  session.send_keys({"e"});
  ASSERT_TRUE(session.wait_for_text("Edit Characters.")) << session.dump();
  const auto characters = find_on_screen(session, "Characters");
  ASSERT_TRUE(characters.has_value()) << session.dump();
  const std::optional<BoxPlace> sub_menu = box_around(session, *characters);
  ASSERT_TRUE(sub_menu.has_value()) << session.dump();
  const int frame_cells = 2 * sub_menu->cols + 2 * (sub_menu->rows - 2);
  const int shadow_cells = 2 * sub_menu->rows + sub_menu->cols - 2;
  EXPECT_EQ(click_frame_and_shadow(session, *sub_menu), frame_cells + shadow_cells);
  // Down is read after every click: Party is current, in the pull-down.
  session.send_keys({"Down"});
  ASSERT_TRUE(session.wait_for_text("Edit Party information.")) << session.dump();
  EXPECT_EQ(find_on_screen(session, "Characters"), characters) << session.dump();
  EXPECT_FALSE(find_on_screen(session, "Press ESCape").has_value()) << session.dump();

  // Characters without a game: a message box, which only Escape closes.
  session.send_keys({"Up", "Enter"});
  ASSERT_TRUE(session.wait_for_text("Press ESCape to Continue")) << session.dump();
  const auto message = find_on_screen(session, "No saved game loaded");
  ASSERT_TRUE(message.has_value()) << session.dump();
  const std::optional<BoxPlace> box = box_around(session, *message);
  ASSERT_TRUE(box.has_value()) << session.dump();
  click_frame_and_shadow(session, *box);
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until([&] { return !find_on_screen(session, "Press ESCape").has_value(); }))
      << session.dump();
  session.send_keys({"Down"});
  ASSERT_TRUE(session.wait_for_text("Edit Party information.")) << session.dump();
  EXPECT_EQ(find_on_screen(session, "Characters"), characters) << session.dump();

  session.send_keys({"Escape", "q"});
  EXPECT_TRUE(session.wait_for_text("exit=0")) << session.dump();
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE03.SAV"), before);
}

TEST_F(Mouse, TheWheelScrollsTheListOfSavedGames) {
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("Current Adventure")) << session.dump();
  session.send_keys({"l"});
  ASSERT_TRUE(session.wait_for_text("Cursor keys scroll")) << session.dump();
  const auto first = find_on_screen(session, "GHSAVE01.SAV");
  ASSERT_TRUE(first.has_value()) << session.dump();
  // Ten rows shown of fifteen: three rows on, then to the end.
  session.wheel_down(first->row, first->col);
  ASSERT_TRUE(session.wait_until([&] { return find_on_screen(session, "GHSAVE04.SAV") == first; })) << session.dump();
  session.wheel_down(first->row, first->col);
  ASSERT_TRUE(session.wait_until([&] { return find_on_screen(session, "GHSAVE06.SAV") == first; })) << session.dump();
  EXPECT_FALSE(find_on_screen(session, "GHSAVE01.SAV").has_value()) << session.dump();
  session.wheel_up(first->row, first->col);
  ASSERT_TRUE(session.wait_until([&] { return find_on_screen(session, "GHSAVE03.SAV") == first; })) << session.dump();
  // The current row moved with the rows, six down and three up: Enter
  // takes the fourth.
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for_text("Name of saved game file")) << session.dump();
  EXPECT_TRUE(session.wait_for_text("GHSAVE04.SAV")) << session.dump();
  session.send_keys({"Escape", "Escape", "q"});
  EXPECT_TRUE(session.wait_for_text("exit=0")) << session.dump();
}

// With --no-mouse the terminal keeps the mouse: nothing is asked of it.
TEST_F(Mouse, NoMouseLeavesItToTheTerminal) {
  TmuxOptions options = editor();
  options.command = {"sh", "-c", "\"$0\" --no-mouse; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(session.wait_for_text("Current Adventure")) << session.dump();
  EXPECT_EQ(session.format("#{mouse_any_flag}"), "0");
  session.send_keys({"q"});
  EXPECT_TRUE(session.wait_for_text("exit=0")) << session.dump();
}

}  // namespace
}  // namespace e2e
