#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "e2e/styled_screen.h"
#include "e2e/terminal_kinds.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// A string and not a char: the glyph takes three bytes in UTF-8.
const std::string kShade = "░";

// Cuts count cells out of a UTF-8 screen line.
std::string cells(const std::string& line, int col, int count) {
  // The line is parsed as a screen of one row, hence row 0 below. Plain byte offsets would not do:
  // in "│ab" cell 1 is "a", but byte 1 lies inside the box line.
  StyledScreen screen(line);
  std::string out;
  for (int c = col; c < col + count; ++c) out += screen.cell(0, c).glyph;
  return out;
}

// A game directory with the catalogue and two saved games; the editor runs
// in it from a shell that first writes a line on the normal screen and
// afterwards writes the editor's exit status (tmux does not always keep it).
class Editor : public testing::Test {
 protected:
  Editor() {
    dir.make_directory("SAVES");
    dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
    dir.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(test_support::saved_game("Three at Dunmere", 3)));
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Ashwood Staff"}};
    catalogue.saints = {"Saint Ulm"};
    catalogue.formulae = {"Kindling"};
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  TmuxOptions editor() const {
    TmuxOptions options;
    options.working_directory = dir.path();
    // The binary's path is handed to sh as $0, so it needs no quoting inside the script. The
    // closing sleep keeps the pane open once the editor has ended; its screen and history can then
    // still be read.
    options.command = {"sh", "-c", "printf 'the normal screen\\n'; \"$0\"; echo \"exit=$?\"; exec sleep 60",
                       GRIMHOLT_EDITOR_BINARY};
    return options;
  }

  // The shell prints this line only when the editor has ended, so whatever a test reads after a
  // true result is the screen the editor left behind.
  static bool exited_with(const TmuxSession& session, int status) {
    return session.wait_for_text("exit=" + std::to_string(status));
  }
  static bool main_menu_up(const TmuxSession& session) { return session.wait_for_text("Current Adventure"); }

  // A member, so the files exist before a test body starts a session and outlive that session.
  fixtures::TempDir dir;
};

TEST_F(Editor, TitleMenuAndStatusWindowThenQuit) {
  TmuxSession session(editor());
  ASSERT_TRUE(main_menu_up(session)) << session.dump();
  // The status window has to be up as well as the menu before the one capture below.
  ASSERT_TRUE(session.wait_for_text("None Selected")) << session.dump();
  const auto screen = session.screen();
  // Fatal on a mismatch, since rows up to 24 are indexed below.
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(cells(screen[1], 20, 39), "Grimholt  Save Game Editor  Version 1.1");
  EXPECT_EQ(cells(screen[1], 0, 1), "│");
  EXPECT_EQ(cells(screen[5], 0, 3), kShade + kShade + kShade);
  EXPECT_EQ(cells(screen[9], 35, 10), "╔════════╗");
  EXPECT_EQ(cells(screen[10], 35, 10), "║ Load   ║");
  EXPECT_EQ(cells(screen[14], 35, 10), "║ Quit   ║");
  EXPECT_EQ(cells(screen[19], 33, 13), "None Selected");
  EXPECT_EQ(cells(screen[24], 0, 23), "Load a saved game file.");
  // Some terminal types have no alternate screen, so the expected value is asked for and not taken
  // to be true.
  EXPECT_EQ(session.alternate_screen(), has_alternate_screen(default_term()));

  // The probed cells lie in the title window, the menu box and the shaded backdrop found above.
  // Their looks depend on the terminal type, which is why each is compared by its role.
  const StyledScreen styled(session.styled_capture());
  EXPECT_EQ(styled.cell(1, 25).look, expected_look(ColourRole::window, default_term()))
      << describe(styled.cell(1, 25).look);
  EXPECT_EQ(styled.cell(11, 38).look, expected_look(ColourRole::menu, default_term()))
      << describe(styled.cell(11, 38).look);
  EXPECT_EQ(styled.cell(5, 0).look, expected_look(ColourRole::backdrop, default_term()))
      << describe(styled.cell(5, 0).look);

  session.send_keys({"Escape"});
  session.send_keys({"q"});
  EXPECT_TRUE(exited_with(session, 0)) << session.dump();
  EXPECT_FALSE(session.alternate_screen());
  // Printed before the editor started: it is lost if the editor draws over the normal screen.
  EXPECT_NE(session.history().find("the normal screen"), std::string::npos);
}

TEST_F(Editor, LoadingAGameShowsItsRow) {
  TmuxSession session(editor());
  ASSERT_TRUE(main_menu_up(session)) << session.dump();
  session.send_keys({"l"});
  ASSERT_TRUE(session.wait_for_text("Cursor keys scroll")) << session.dump();
  // One Down from the first of the two games, so the game loaded is not the one proposed at the
  // start.
  session.send_keys({"Down"});
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for_text("Name of saved game file")) << session.dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for_text("GHSAVE02.SAV Three at Dunmere At the ford 12/3/1402 9")) << session.dump();
  // Row 19 is where the status window says "None Selected" before a game is loaded.
  EXPECT_NE(session.row(19).find("GHSAVE02.SAV Three at Dunmere"), std::string::npos) << session.dump();
  session.send_keys({"q"});
  EXPECT_TRUE(exited_with(session, 0)) << session.dump();
}

// On standard error, after the program's name.
TEST_F(Editor, WithoutSavedGamesItSaysSoAndLeavesTheScreenAlone) {
  std::filesystem::remove_all(dir.path() + "SAVES");
  TmuxOptions options = editor();
  options.command[2] = "printf 'the normal screen\\n'; \"$0\" 2>errors; echo \"exit=$?\"; exec sleep 60";
  TmuxSession session(options);
  EXPECT_TRUE(exited_with(session, 1)) << session.dump();
  const fixtures::Bytes errors = fixtures::read_file(dir.path() + "errors");
  EXPECT_EQ(std::string(errors.begin(), errors.end()), std::string(GRIMHOLT_EDITOR_BINARY) +
                                                           ": No save game files found in directory " + dir.path() +
                                                           "SAVES/\n");
  EXPECT_NE(session.history().find("the normal screen"), std::string::npos);
  EXPECT_FALSE(session.alternate_screen());
}

TEST_F(Editor, MissingCatalogueShowsItsMessageAndExitsOne) {
  std::filesystem::remove(dir.path() + "GRIMHOLT.LST");
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("GRIMHOLT.LST: No such file or directory")) << session.dump();
  EXPECT_NE(session.row(10).find("Press ESCape to Continue...."), std::string::npos) << session.dump();
  session.send_keys({"Escape"});
  EXPECT_TRUE(exited_with(session, 1)) << session.dump();
  EXPECT_FALSE(session.alternate_screen());
  // Once the screen is given back, the reason stays on the user's screen,
  // just above the shell's report of the exit status.
  const std::string reason = std::string(GRIMHOLT_EDITOR_BINARY) + ": no GRIMHOLT.LST in " + dir.path() +
                             ": start the editor in the game's directory, or name it: grimholt-editor GAME_DIR ...";
  // A long path wraps, where a blank at a line's end is not kept: line ends
  // and blanks are left out of both before looking.
  const auto squeezed = [](std::string text) {
    std::erase(text, '\n');
    std::erase(text, ' ');
    return text;
  };
  EXPECT_NE(squeezed(session.history()).find(squeezed(reason + "exit=1")), std::string::npos) << session.history();
}

// Started elsewhere with the game's directory named, the program works in
// that directory: its games are listed, and its messages name it.
TEST_F(Editor, GameDirectoryOnTheCommandLine) {
  TmuxOptions options = editor();
  options.working_directory = "/";
  options.command.push_back(dir.path());
  options.command[2] = "printf 'the normal screen\\n'; \"$0\" \"$1\"; echo \"exit=$?\"; exec sleep 60";
  {
    TmuxSession session(options);
    ASSERT_TRUE(main_menu_up(session)) << session.dump();
    session.send_keys({"l"});
    ASSERT_TRUE(session.wait_for_text("GHSAVE02.SAV Three at Dunmere")) << session.dump();
    session.send_keys({"Escape", "Escape", "q"});
    EXPECT_TRUE(exited_with(session, 0)) << session.dump();
  }
  std::filesystem::remove_all(dir.path() + "SAVES");
  TmuxSession session(options);
  EXPECT_TRUE(exited_with(session, 1)) << session.dump();
  EXPECT_TRUE(session.wait_for_line(std::string(GRIMHOLT_EDITOR_BINARY) + ": No save game files found in directory " +
                                    dir.path() + "SAVES/"))
      << session.dump();
}

class LoadListScrolling : public Editor, public testing::WithParamInterface<const char*> {};

// The terminal moves the list's rows a line at a time while it scrolls (a
// scroll region); what it shows must be exactly the rows the list holds.
TEST_P(LoadListScrolling, ShowsTheRowsThatFollowTheCurrentOne) {
  // With the fixture's two games this makes fifteen, more than the ten rows the list shows.
  for (int game = 3; game <= 15; ++game) {
    const std::string number = (game < 10 ? "0" : "") + std::to_string(game);
    dir.write("SAVES/GHSAVE" + number + ".SAV", fixtures::saved_game_bytes(test_support::saved_game("Game " + number, 1)));
  }
  TmuxOptions options = editor();
  options.term = GetParam();
  TmuxSession session(options);
  ASSERT_TRUE(main_menu_up(session)) << session.dump();
  session.send_keys({"l"});
  ASSERT_TRUE(session.wait_for_text("Cursor keys scroll")) << session.dump();
  // From game 1 twelve Downs reach game 13, three past the tenth row, so the list has to scroll
  // three times.
  for (int i = 0; i < 12; ++i) session.send_keys({"Down"});
  // Rows 13 to 22 show ten games; after twelve Downs the fourth comes first.
  ASSERT_TRUE(session.wait_until([&] { return session.row(22).find("GHSAVE13.SAV") != std::string::npos; }))
      << session.dump();
  const auto screen = session.screen();
  for (int row = 13; row <= 22; ++row) {
    const int game = row - 13 + 4;
    const std::string name = std::string("GHSAVE") + (game < 10 ? "0" : "") + std::to_string(game) + ".SAV";
    EXPECT_EQ(cells(screen[static_cast<std::size_t>(row)], 2, 12), name) << session.dump();
  }
  // The box's edges sit directly above and below the scrolled rows, and the backdrop above those:
  // a scroll region set a row too large would move them.
  EXPECT_EQ(cells(screen[12], 1, 1), "┌") << session.dump();
  EXPECT_EQ(cells(screen[23], 1, 1), "└") << session.dump();
  EXPECT_EQ(cells(screen[11], 0, 3), kShade + kShade + kShade) << session.dump();
  // Ten Ups lead from game 13 to game 3. The first nine only move up to game 4 on the top row; the
  // tenth scrolls by one, so row 13 then shows game 3.
  session.send_keys({"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up"});
  ASSERT_TRUE(session.wait_until([&] { return session.row(13).find("GHSAVE03.SAV") != std::string::npos; }))
      << session.dump();
  const auto back = session.screen();
  for (int row = 13; row <= 22; ++row) {
    const int game = row - 13 + 3;
    const std::string name = std::string("GHSAVE") + (game < 10 ? "0" : "") + std::to_string(game) + ".SAV";
    EXPECT_EQ(cells(back[static_cast<std::size_t>(row)], 2, 12), name) << session.dump();
  }
  session.send_keys({"Escape"});
  session.send_keys({"Escape"});
  session.send_keys({"q"});
  EXPECT_TRUE(exited_with(session, 0)) << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Terminals, LoadListScrolling, testing::Values("tmux-256color", "screen", "vt100"),
                         [](const testing::TestParamInfo<const char*>& case_info) {
                           // GoogleTest allows no hyphen in a test's name: "tmux-256color" becomes
                           // "tmux256color".
                           std::string name = case_info.param;
                           std::erase(name, '-');
                           return name;
                         });

struct RefusedTerminalCase {
  const char* name;
  const char* term;
  const char* message;
  // GoogleTest finds this by argument-dependent lookup; otherwise it would print the struct's raw
  // bytes on a failure.
  friend void PrintTo(const RefusedTerminalCase& c, std::ostream* out) { *out << "TERM=" << c.term; }
};

class RefusedTerminal : public Editor, public testing::WithParamInterface<RefusedTerminalCase> {};

// A terminal the editor cannot draw on is refused before anything else,
// with the reason on standard error; the user's screen stays as it was.
TEST_P(RefusedTerminal, SaysWhyAndExitsOne) {
  TmuxOptions options = editor();
  options.term = GetParam().term;
  options.cols = 200;  // the message follows the binary's whole path
  TmuxSession session(options);
  // No key is sent: the editor has to end by itself.
  EXPECT_TRUE(exited_with(session, 1)) << session.dump();
  EXPECT_TRUE(session.wait_for_text(GetParam().message)) << session.dump();
  EXPECT_NE(session.history().find("the normal screen"), std::string::npos);
  EXPECT_FALSE(session.alternate_screen());
}

// Two different refusals: dumb is a known type that lacks cursor addressing, the other is not a
// known type at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTerminal,
    testing::Values(RefusedTerminalCase{"dumb", "dumb", "the terminal type dumb cannot place the cursor"},
                    RefusedTerminalCase{"unknown", "no-such-terminal", "cannot use the terminal type no-such-terminal"}),
    test_support::NamedAfter<&RefusedTerminalCase::name>{});

}  // namespace
}  // namespace e2e
