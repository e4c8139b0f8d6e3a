/*
 * Drives the command that prints the character in the edit buffers, either to a named file or to a
 * printer. Keys, probes and expected messages are queued first and the command then works through
 * them. The file or print job is compared with the text the report code makes from the same state,
 * so what is tested is the questions, the refusals and the delivery rather than the sheet's
 * layout. Files and names that belong to the game must survive every attempt to print over them.
 */
#include "commands/print_character.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "commands/session_run.h"
#include "kit/colour_roles.h"
#include "print_fixture.h"
#include "reports/character_sheet.h"
#include "screen/colour_roles.h"

namespace reports_test {
namespace {

class PrintCharacter : public PrintTest {
 protected:
  void run() { commands_test::run_command(kit, state, printer, commands::print_character); }
  // Built afresh at each call from the current buffers and catalogue, so it matches only while a
  // test leaves both alone.
  std::string sheet() const { return reports::character_sheet_text(state.edit_buffers, state.catalogue); }
};

TEST_F(PrintCharacter, AsksFileOrPrinterThenTheFileNameInThePrintToForm) {
  // Noted before the command runs, because the form changes this colour role while it is up and
  // has to restore it afterwards.
  const std::uint8_t usual_field = kit.colours().attr(kit::colour::field);
  terminal.probe([](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(12).find(" Print to File or Printer (F/P)? "), std::string::npos) << t.dump();
  });
  terminal.type(letter('f'));
  terminal.probe([this](const test_support::ScriptedTerminal& t) {
    const std::uint8_t pop_up = kit.colours().attr(screen::colour::pop_up);
    EXPECT_EQ(t.text(10, 25, 29), "╔═══════[ Print To ]════════╗") << t.dump();
    EXPECT_EQ(t.text(11, 25, 29), "║                           ║") << t.dump();
    EXPECT_EQ(t.text(12, 25, 29), "║ File Name: " + std::string(15, ' ') + "║") << t.dump();
    EXPECT_EQ(t.text(14, 25, 29), "╚═══════════════════════════╝") << t.dump();
    EXPECT_EQ(t.cell(10, 25).attr, pop_up);
    EXPECT_EQ(t.cell(12, 27).attr, pop_up);
    EXPECT_EQ(t.cell(15, 27).attr, kit.colours().attr(kit::colour::shadow));
    EXPECT_EQ(t.cursor().row, 12);
    // The form starts at column 25, and its border, blank and label take 13 columns, so the name
    // begins at column 38.
    EXPECT_EQ(t.cursor().col, 38);
    EXPECT_EQ(t.row_text(24).substr(0, 31), "Enter name of file to print to.");
    // Fields not being edited are light cyan on blue while the form is up.
    EXPECT_EQ(kit.colours().attr(kit::colour::field), 0x1B);
  });
  terminal.type_text("SHEET.TXT");
  terminal.type(keys::enter);
  run();
  EXPECT_EQ(file_text("SHEET.TXT"), sheet());
  // The changed role is kept in the kit's shared colours, so leaving it would recolour the fields
  // of later forms.
  EXPECT_EQ(kit.colours().attr(kit::colour::field), usual_field);
  EXPECT_TRUE(terminal.beeps().empty());
  // Taken down: what lay below is back.
  EXPECT_EQ(kit.screen().image()[12][27].ch, ' ');
}

// Asked in a prompt box like the File-or-Printer question; only Y (in
// either case) replaces the file.
TEST_F(PrintCharacter, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const struct {
    const char* what;
    term::Key answer;
    bool replaced;
  } cases[] = {
      {"yes", letter('y'), true},
      {"yes in capitals", letter('Y'), true},
      {"no", letter('n'), false},
      {"escape", keys::escape, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Written again for each case, since a yes in the case before has replaced it.
    const fixtures::Bytes old_text(5000, 'x');
    dir.write("OLD.TXT", old_text);
    print_to_file("OLD.TXT");
    terminal.probe([](const test_support::ScriptedTerminal& t) {
      EXPECT_EQ(t.row_text(12).find(" OLD.TXT exists - replace it (Y/N)? "), 23u) << t.dump();
    });
    // Other keys leave the question up.
    terminal.type({letter('x'), c.answer});
    run();
    // The two sides are truth values: the old text must still be there exactly when the answer was
    // not yes.
    EXPECT_EQ(fixtures::read_file(dir.path() + "OLD.TXT") == old_text, !c.replaced);
    if (c.replaced) {
      EXPECT_EQ(file_text("OLD.TXT"), sheet());
    }
    EXPECT_TRUE(terminal.beeps().empty());
  }
}

// The field holds code page 437; the file system's names are UTF-8.
TEST_F(PrintCharacter, ANameWithAccentsIsMadeInUtf8) {
  // Byte 0x82 is é in code page 437 and becomes the two bytes C3 A9 in UTF-8, so the seven
  // characters typed give a file name of nine bytes.
  print_to_file("\x82t\x82.txt");
  run();
  EXPECT_EQ(file_text("\xC3\xA9t\xC3\xA9.txt"), sheet());
}

TEST_F(PrintCharacter, ANameLongerThanTheFieldKeepsWhatFitsAndBeepsForTheRest) {
  // Fifteen characters are typed into a field of thirteen. The name ends after the t, and the q
  // and the z each give a beep.
  print_to_file("rep-changed.tqz");
  run();
  EXPECT_EQ(file_text("rep-changed.t"), sheet());
  EXPECT_EQ(terminal.beeps(), (std::vector<test_support::ScriptedTerminal::Beep>{{10, 100}, {10, 100}}));
}

TEST_F(PrintCharacter, EscapeAtEitherStepEndsSilently) {
  const auto before = directory_entries();
  terminal.type(keys::escape);
  run();
  // The second run gets as far as the form and has a letter in the field, so Escape must discard a
  // name already begun.
  terminal.type({letter('f'), letter('A'), keys::escape});
  run();
  EXPECT_EQ(directory_entries(), before);
  EXPECT_TRUE(terminal.beeps().empty());
  EXPECT_TRUE(printer.printed.empty());
  // The printer is not even asked whether it is ready until it has been chosen.
  EXPECT_EQ(printer.looks, 0);
}

TEST_F(PrintCharacter, NamesThatCannotBeCreatedGiveTheOpenError) {
  const struct {
    std::string typed;
    std::string message;
  } cases[] = {
      {"", "No file name given."},
      {"            ", "No file name given."},
      {"SAVES", "SAVES: Is a directory"},
  };
  for (const auto& c : cases) {
    // The name goes in first and the expected message after it, because both only queue their
    // steps for the run below.
    print_to_file(c.typed);
    expect_message(c.message);
    run();
  }
  // One beep for each message, and none from typing the names.
  EXPECT_EQ(terminal.beeps().size(), std::size(cases));
}

TEST_F(PrintCharacter, TheGamesOwnFilesAreRefusedAndKeptWhole) {
  // The link is refused for being a link, under a message of its own, although what it points to
  // is also one of the game's files.
  ASSERT_EQ(::symlink(game_path.c_str(), (dir.path() + "GAME.LNK").c_str()), 0);
  const fixtures::Bytes catalogue = fixtures::read_file(catalogue_path);
  print_to_file("GRIMHOLT.LST");
  expect_message("GRIMHOLT.LST is one of the game's own files - not printed over");
  run();
  print_to_file("GAME.LNK");
  expect_message("GAME.LNK is a symbolic link - not printed to");
  run();
  EXPECT_EQ(fixtures::read_file(catalogue_path), catalogue);
  EXPECT_EQ(fixtures::read_file(game_path), game_bytes);
}

TEST_F(PrintCharacter, TheGamesOwnNamesInAnotherCaseAreRefusedAndNothingIsCreated) {
  // A short link into the saves directory lets a game's name fit the field.
  ASSERT_EQ(::symlink("SAVES", (dir.path() + "S").c_str()), 0);
  dir.write("SAVES/GHSAVE2.SAV", game_bytes);
  // The paths are worked out again once the second game is there, so the command sees the
  // directory as it now stands.
  state.paths = data::game_paths_in(dir.path());
  // Taken after the set-up, so that only something made by the command can change the list.
  const auto entries = directory_entries();
  // The backup does not exist yet, but its name is reserved for the second game all the same.
  for (const std::string name : {"grimholt.lst", "GrimHolt.LST", "S/ghsave2.sav", "S/GHSAVE2.bak"}) {
    print_to_file(name);
    expect_message(name + " is one of the game's own files - not printed over");
    run();
  }
  EXPECT_EQ(directory_entries(), entries);
  // The two saved games and nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 2);
}

TEST_F(PrintCharacter, ACatalogueStoredInLowerCaseKeepsItsUpperCaseName) {
  const fixtures::Bytes catalogue = fixtures::read_file(catalogue_path);
  // On a file system that tells cases apart, the typed upper case name no longer exists, so a
  // check for an existing file would not stop it.
  std::filesystem::rename(catalogue_path, dir.path() + "grimholt.lst");
  state.paths = data::game_paths_in(dir.path());
  print_to_file("GRIMHOLT.LST");
  expect_message("GRIMHOLT.LST is one of the game's own files - not printed over");
  run();
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "GRIMHOLT.LST"));
  EXPECT_EQ(fixtures::read_file(dir.path() + "grimholt.lst"), catalogue);
}

TEST_F(PrintCharacter, AFileThatCannotBeWrittenWholeIsReported) {
  // On Linux this device opens normally and fails every write for lack of space, so the error
  // arises after the file was opened. It exists already, but the script goes from the name
  // straight to the message with no question about replacing it.
  print_to_file("/dev/full");
  expect_message("Could not write /dev/full: No space left on device");
  run();
}

TEST_F(PrintCharacter, ThePrinterGetsOneJobOfTheSheet) {
  terminal.type(letter('p'));
  run();
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_EQ(printer.printed[0].text, sheet());
  // A printer that is ready at the first look is not asked again.
  EXPECT_EQ(printer.looks, 1);
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(PrintCharacter, APrinterNotReadyAtEitherLookIsNotAvailable) {
  // The same answer is given to every look, so the second one fails too, and only then does the
  // message come and the job stay unopened.
  printer.look_answer = platform::PrinterLook::not_ready;
  terminal.type(letter('P'));
  expect_message("Printer Not Available");
  run();
  EXPECT_EQ(printer.looks, 2);
  EXPECT_TRUE(printer.printed.empty());
}

TEST_F(PrintCharacter, AJobThePrinterRefusesIsReported) {
  // The printer's own words are expected in the message box unchanged.
  printer.refusal = "Printer grimholt: The printer is not accepting jobs.";
  terminal.type(letter('p'));
  expect_message("Printer grimholt: The printer is not accepting jobs.");
  run();
}

TEST_F(PrintCharacter, TheBannerNamesTheTrimmedNicknameWhileTheSheetIsWritten) {
  std::vector<std::string> screens;
  // This output records the terminal at each write, so the banner must already have been sent
  // there when the text arrives.
  ScreenAtWrite output(terminal, screens);
  commands::print_character_sheet(kit, state.edit_buffers, state.catalogue, output);
  // One entry means that the sheet is handed over in a single write.
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_NE(screens[0].find(" Printing Bero "), std::string::npos) << screens[0];
  EXPECT_EQ(kit.screen().image()[12][40].ch, ' ') << "closed";
}

TEST_F(PrintCharacter, TheQuestionIsGoneWhileThePrinterIsAskedAndTheBannerUpWhileTheSheetGoes) {
  WatchedPrinter watched(terminal);
  terminal.type(letter('p'));
  // Called directly because run() would pass the fixture's own printer instead of the watched one.
  commands_test::run_command(kit, state, watched, commands::print_character);
  EXPECT_EQ(watched.at_look.find("File or Printer"), std::string::npos) << watched.at_look;
  // The size is asserted first, since the line after it reads the first entry.
  ASSERT_EQ(watched.at_write.size(), 1u);
  EXPECT_NE(watched.at_write[0].find(" Printing Bero "), std::string::npos) << watched.at_write[0];
}

}  // namespace
}  // namespace reports_test
