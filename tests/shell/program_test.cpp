/*
 * Runs the whole editor in the test process against a scripted terminal and a temporary game
 * directory, and checks the screen, the printed text and the exit status. Keys and probes are
 * queued first, in the order in which they are to take effect, and are played when run() or
 * run_until_fatal() starts the program. A probe therefore sees the screen as the keys queued
 * before it have left it. Text printed outside the screen gathers in `out`, the reason of a fatal
 * end in `fatal`. A run that reaches the main menu needs queued keys that lead out of it again.
 */
#include "shell/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "fixtures/fixtures.h"
#include "game_directory.h"
#include "kit/colour_roles.h"
#include "kit/key_help.h"
#include "kit/colour_table.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"
#include "support/colour_legend.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace {

using term::Key;
namespace keys = term::keys;

using test_support::letter;
using test_support::saved_game;

// One saint is far below the 136 above which reading a catalogue shows a warning box, so a run
// with this catalogue goes straight to the main menu and the first queued key belongs to the menu.
fixtures::Bytes small_catalogue() {
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Sword"}, {"Rope"}};
  catalogue.saints = {"Saint Ulm"};
  catalogue.formulae = {"Fire"};
  return fixtures::catalogue_bytes(catalogue);
}

// A game directory: the catalogue and SAVES with two sound saved games.
class Program : public shell_tests::GameDirectoryTest {
 protected:
  // The base class is complete by now, so `dir` can be written to. A test that needs another
  // catalogue overwrites or removes this one before it starts the run.
  Program() { dir.write("GRIMHOLT.LST", small_catalogue()); }

  // The shutdown steps after a run that took the screen over.
  void expect_screen_given_back() {
    EXPECT_FALSE(terminal.full_screen());
    // Rows count from 0 and the screen has 25, so row 23 is the last but one.
    EXPECT_EQ(terminal.cursor().row, 23);
    EXPECT_EQ(terminal.cursor().col, 0);
    // Each row must be 80 blanks, so a leftover of a window fails the test wherever it stood.
    for (int row = 0; row < term::screen_rows; ++row) EXPECT_EQ(terminal.row_text(row), std::string(80, ' '));
  }

  // The run, with the reason of a fatal end in `fatal`; it must come only
  // once the terminal is the user's again.
  int run_until_fatal() {
    // The empty braces leave the options at their defaults. The lambda captures `this` and is
    // called during the run, where it finds the fixture's `terminal` and `fatal`.
    return shell::run_program(terminal, printer, dir.path(), collect_output(), {}, [this](std::string_view reason) {
      EXPECT_FALSE(terminal.full_screen());
      // Appended, not assigned: a reason reported twice would show up as doubled text in the
      // comparison that follows.
      fatal += reason;
    });
  }

  // Stays empty when the program ends without a fatal reason.
  std::string fatal;
};

// Compares the complete first screen twice, as text and as colours, so a wrong highlight or shadow
// is found even where the characters are right.
TEST_F(Program, TitleScreenMenuAndStatusWindow) {
  // The backdrop keeps the colour its entry had before the program's
  // settings; the main menu's window looks like its items, so 'm' stands for
  // both.
  const kit::ColourTable before_settings(true);
  kit::ColourTable colours(true);
  // One table goes through both moments, start_up first, so the legend is built from the looks
  // that stand after the second.
  screen::set_colours(colours, screen::ColourMoment::start_up);
  screen::set_colours(colours, screen::ColourMoment::standard_menus);
  // Gives each attribute a letter; colour_block() below writes the screen's colours in these
  // letters, so the expected block can be read like a picture.
  test_support::Legend legend = test_support::colour_legend(colours, {{'p', screen::colour::pop_up},
                                                                      {'#', kit::colour::shadow},
                                                                      {'m', kit::colour::menu_item},
                                                                      {'c', kit::colour::current_item},
                                                                      {'s', kit::colour::selection_letter}});
  legend.push_back({'b', before_settings.attr(screen::colour::form)});
  // The probe is called only inside run(). It holds `legend` by reference, which works because
  // `legend` lives until the test returns.
  terminal.probe([&legend](const test_support::ScriptedTerminal& t) {
    // The title box, the main menu at rows 9-15 and columns 35-44, the
    // status window with its shadow, and the help of "Load  ".
    EXPECT_EQ(t.text_block(0, 0, term::screen_rows, term::screen_cols),
              "┌──────────────────────────────────────────────────────────────────────────────┐\n"
              "│                   Grimholt  Save Game Editor  Version 1.1                    │\n"
              "│                          Written by Tobias Reinholt                          │\n"
              "└──────────────────────────────────────────────────────────────────────────────┘\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░╔════════╗░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║ Load   ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║ Edit   ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║ Report ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║ Xfer   ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║ Quit   ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░╚════════╝░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░┌────────────────────────────Current Adventure─────────────────────────────┐░░\n"
              "░░│                              None Selected                               │░░\n"
              "░░└──────────────────────────────────────────────────────────────────────────┘░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
              "Load a saved game file.                                                         \n");
    // A shadow changes the colour and leaves the character: right of the menu the text block still
    // shows the backdrop's shade. It lies two columns right of and one row below its window, so
    // the menu at columns 35-44 has it at columns 45-46 from row 10 on, and at columns 37-46 of
    // row 16. The current item is in one colour over its six characters, "Load  ", while the other
    // items have their first letter in the colour of selection letters.
    EXPECT_EQ(t.colour_block(0, 0, term::screen_rows, term::screen_cols, legend),
              "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n"
              "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n"
              "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n"
              "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmmbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmccccccmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmsmmmmmmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmsmmmmmmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmsmmmmmmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmsmmmmmmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbmmmmmmmmmm##bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb##########bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppbb\n"
              "bbpppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp##\n"
              "bbpppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp##\n"
              "bbbb############################################################################\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
              "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n");
    EXPECT_TRUE(t.full_screen());
    // Reading the catalogue keeps nothing waiting: the first screen the
    // terminal shows is this one.
    EXPECT_EQ(t.frames(), 1);
  });
  // The letter of "Quit" is enough to end the run; no Enter is queued after it.
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  // An ordinary run prints nothing outside the screen.
  EXPECT_EQ(out, "");
  expect_screen_given_back();
}

TEST_F(Program, EscapeOnTheMainMenuDoesNothing) {
  // Two Escapes come first. If one of them closed the menu, Down would not lead to the help line
  // of "Edit", the item just below "Load", which the probe expects; its text is cut to 30
  // characters.
  terminal.type({keys::escape, keys::escape, keys::down});
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 30), "Edit Characters or Party in cu"); });
  // The other way out: Ctrl-End goes to the last item, "Quit", and Enter chooses it.
  terminal.type({keys::ctrl_end, keys::enter});
  EXPECT_EQ(run(), 0);
}

// F1 at the main menu names F9 beside the menu's own keys.
TEST_F(Program, HelpAtTheMainMenuNamesTheHistoryKey) {
  terminal.type(kit::help_key);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // The whole screen is searched, so the test does not depend on the row at which the help
    // window shows this line.
    EXPECT_NE(t.dump().find("F9                     the loaded game's backups: put one back"), std::string::npos)
        << t.dump();
  });
  // Escape closes the help first; the two keys after it are meant for the main menu.
  terminal.type({keys::escape, keys::ctrl_end, keys::enter});
  EXPECT_EQ(run(), 0);
}

// Walks through the Edit menu with no game loaded, so its commands can be chosen but have nothing
// to edit.
TEST_F(Program, EditMenuBelowItsItem) {
  terminal.type(letter('e'));
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // Rows 11-17 from column 34. The Edit menu opens at row 12, right under its item, and covers
    // part of the main menu's right and bottom border.
    EXPECT_EQ(t.text_block(11, 34, 7, 20),
              "░║ Edit   ║░░░░░░░░░\n"
              "░║ ╔════════════╗░░░\n"
              "░║ ║ Characters ║░░░\n"
              "░║ ║ Party      ║░░░\n"
              "░╚═║ Main Menu  ║░░░\n"
              "░░░╚════════════╝░░░\n"
              "░░░░░░░░░░░░░░░░░░░░\n");
    EXPECT_EQ(t.text(24, 0, 17), "Edit Characters. ");
  });
  // Commands return to the Edit menu; Escape and "Main Menu " leave it.
  terminal.type(letter('c'));
  // No key has chosen a saved game in this run, so the command answers with a message in place of
  // an editor.
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.dump().find("No saved game loaded - please load a game first."), std::string::npos) << t.dump();
  });
  // Escape closes the message. That 'p' then reaches "Party" shows that the Edit menu was still
  // open below it.
  terminal.type({keys::escape, letter('p')});
  terminal.probe(
      [](const test_support::ScriptedTerminal& t) { EXPECT_EQ(t.text(24, 0, 24), "Edit Party information. "); });
  terminal.type({keys::escape, letter('e'), letter('m')});
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // In the picture above, this cell holds the Edit menu's lower right corner. 176 is the shade
    // character of code page 437, so the backdrop is back and the menu is gone.
    EXPECT_EQ(t.cell(16, 50).ch, 176);
    // The main menu still has "Edit" as its current item, the one from which the Edit menu was
    // opened.
    EXPECT_EQ(t.text(24, 0, 30), "Edit Characters or Party in cu");
  });
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
}

TEST_F(Program, NoSavedGamesEndsBeforeTheScreenIsTaken) {
  // A sound saved game, but not named like GHSAVE1.SAV: it must not count, so the directory is as
  // good as empty.
  dir.write("SAVES/OTHER.SAV", fixtures::saved_game_bytes(saved_game("Other", 1)));
  std::filesystem::remove(saves + "GHSAVE1.SAV");
  std::filesystem::remove(saves + "GHSAVE2.SAV");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(out, "No save game files found in directory " + saves + "\n");
  // The program never waited for a key, so the message cannot depend on anything the user presses.
  EXPECT_EQ(terminal.waits(), 0);
  EXPECT_FALSE(terminal.full_screen());
  EXPECT_EQ(terminal.row_text(0), std::string(80, ' '));
}

// A missing SAVES directory gives the same message as one without saved games. This directory has
// no catalogue either, so the message also shows that the lack of saved games is reported ahead of
// the missing catalogue.
TEST_F(Program, NoSavesDirectory) {
  fixtures::TempDir empty;
  EXPECT_EQ(shell::run_program(terminal, printer, empty.path(), collect_output()), 1);
  EXPECT_EQ(out, "No save game files found in directory " + empty.path() + "SAVES/\n");
  EXPECT_EQ(terminal.waits(), 0);
}

TEST_F(Program, NoCurrentDirectory) {
  // std::nullopt stands for a directory that could not be found out; the run ends with status 1
  // before it waits for a key.
  EXPECT_EQ(shell::run_program(terminal, printer, std::nullopt, collect_output()), 1);
  EXPECT_EQ(out, "Could not allocate CWD buffer - exiting\n");
  EXPECT_EQ(terminal.waits(), 0);
}

TEST_F(Program, MoreThanAHundredGamesAreCutWithAMessage) {
  // 99 more, with names that fit the 8.3 form: GHSAVEA0.SAV to GHSAVEJ8.SAV.
  for (int i = 0; i < 99; ++i) {
    // Tens choose the letter and units the digit: i = 57 gives "F7", so the file is GHSAVEF7.SAV,
    // with eight characters before the dot. With the fixture's two games this makes 101, one over
    // the limit.
    const std::string code{static_cast<char>('A' + i / 10), static_cast<char>('0' + i % 10)};
    dir.write("SAVES/GHSAVE" + code + ".SAV", fixtures::saved_game_bytes(saved_game("G", 1)));
  }
  terminal.type(letter('q'));
  EXPECT_EQ(run(), 0);
  // The cut is only a notice: the run goes on to the main menu and ends with status 0.
  EXPECT_EQ(out, "More than 100 files found - only first 100 will listed\n");
}

TEST_F(Program, MissingCatalogueEndsWithItsMessage) {
  // The constructor has already written the catalogue, so it has to be removed again.
  std::filesystem::remove(dir.path() + "GRIMHOLT.LST");
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(9, 19, 39), "GRIMHOLT.LST: No such file or directory") << t.dump();
    EXPECT_EQ(t.cell(9, 19).attr, 0x4F);
    // The banner is still up below the message box.
    EXPECT_EQ(t.text(12, 29, 20), "Reading GRIMHOLT.LST");
  });
  // The 'q' comes while the message box is up. The status of 1 shows that it is not taken for
  // "Quit", which would end the run with 0.
  terminal.type({letter('q'), keys::enter, keys::escape});
  EXPECT_EQ(run_until_fatal(), 1);
  EXPECT_EQ(terminal.beeps().size(), 1u);
  expect_screen_given_back();
  // On the user's screen once it is given back: where, and what to do.
  EXPECT_EQ(fatal, "no GRIMHOLT.LST in " + dir.path() +
                       ": start the editor in the game's directory, or name it: grimholt-editor GAME_DIR ...");
}

// A FIFO is refused as it is opened, without waiting for a writer.
TEST_F(Program, CatalogueThatIsAFifoIsNotARegularFile) {
  // mkfifo() fails when the name exists, so the regular file has to go first.
  std::filesystem::remove(dir.path() + "GRIMHOLT.LST");
  // Mode 0600 lets the owner read and write, so permissions are no reason to refuse the file.
  // Without the FIFO the rest would test a missing catalogue, hence the ASSERT.
  ASSERT_EQ(::mkfifo((dir.path() + "GRIMHOLT.LST").c_str(), 0600), 0);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("GRIMHOLT.LST: Not a regular file"), std::string::npos) << t.dump();
  });
  terminal.type(keys::escape);
  EXPECT_EQ(run_until_fatal(), 1);
  expect_screen_given_back();
  // Here the reason is the text of the box itself; only a missing catalogue gets the advice on
  // where to start the editor.
  EXPECT_EQ(fatal, "GRIMHOLT.LST: Not a regular file");
}

TEST_F(Program, DamagedCatalogueIsRefusedTheSameWay) {
  fixtures::CatalogueFixture catalogue;
  catalogue.saints = {"Saint Ulm", "Saint Brede"};
  // Shortens the written file, so the reader runs out of bytes before it has the whole catalogue.
  catalogue.cut_to = 8;
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    // The box is only searched for the file's name and the word; the full sentence is compared in
    // `fatal` below.
    EXPECT_NE(t.row_text(9).find("GRIMHOLT.LST"), std::string::npos) << t.dump();
    EXPECT_NE(t.row_text(9).find("damaged"), std::string::npos);
  });
  terminal.type(keys::escape);
  EXPECT_EQ(run_until_fatal(), 1);
  expect_screen_given_back();
  EXPECT_EQ(fatal, "GRIMHOLT.LST is damaged - it ends too soon.");
}

TEST_F(Program, CatalogueWarningsAreShownAndTheRunGoesOn) {
  // 140 saints are four more than the 136 that are kept. The surplus is announced in a box, and
  // the rest of the catalogue is used.
  fixtures::CatalogueFixture catalogue;
  // Appended: GCC 12 at -O3 takes `"S" + std::to_string(i)` for an
  // overlapping copy (a false -Wrestrict).
  for (int i = 0; i < 140; ++i) catalogue.saints.push_back(std::string("S").append(std::to_string(i)));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find("140 saints found, only first 136 will be available."), std::string::npos) << t.dump();
  });
  // Escape closes the warning, and 'q' then finds the main menu, which a fatal message would never
  // lead to.
  terminal.type({keys::escape, letter('q')});
  EXPECT_EQ(run_until_fatal(), 0);
  EXPECT_EQ(fatal, "");
}

}  // namespace

// --mono and NO_COLOR: the monochrome column of every setting on a display
// that has colours.
TEST_F(Program, MonochromeGivesTheMonochromeLooksOnAColourDisplay) {
  // The main menu shows the kit's menu colours with the start-up settings.
  kit::ColourTable monochrome(false);
  // Computes the expected attributes from the same settings, so the test holds no copy of their
  // values.
  screen::set_colours(monochrome, screen::ColourMoment::start_up);
  const std::uint8_t current_item = monochrome.attr(kit::colour::current_item);
  const std::uint8_t menu_item = monochrome.attr(kit::colour::menu_item);
  // Were the two equal, the checks at the end of the probe could not tell the current item from
  // the others.
  ASSERT_NE(current_item, menu_item);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_FALSE(t.has_colour());
    // Covers all 25 rows of 80 cells, so a single attribute left from the colour column is found
    // and named with its place.
    for (int row = 0; row < term::screen_rows; ++row) {
      for (int col = 0; col < term::screen_cols; ++col) {
        const std::uint8_t attr = t.cell(row, col).attr;
        // int{attr} in the message matters: a std::uint8_t would be streamed as a character, not
        // as a number.
        EXPECT_TRUE(attr == kit::mono::normal || attr == kit::mono::bright || attr == kit::mono::reverse ||
                    attr == kit::mono::invisible)
            << "attribute " << int{attr} << " at " << row << "," << col;
      }
    }
    // "Load  " is the current item of the main menu, "Edit  " below it is not.
    EXPECT_EQ(t.cell(10, 38).attr, current_item);
    // Column 37 holds the item's selection letter, which may have a look of its own, so the cells
    // compared lie to the right of it.
    EXPECT_EQ(t.cell(11, 39).attr, menu_item);
  });
  terminal.type(letter('q'));
  // run_program() is called directly to pass the option; the display itself is the same as in the
  // other tests.
  EXPECT_EQ(shell::run_program(terminal, printer, dir.path(), collect_output(), {.monochrome = true}), 0);
}
