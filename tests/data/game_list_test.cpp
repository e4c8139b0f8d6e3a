/*
 * Checks how saved games become the text rows of the game list. A folder listing from
 * read_saves_folder, or one written out by hand, goes to list_saved_games, which opens each file
 * and builds a row from its header, or a "cannot be read" row if that fails. The row format is
 * tested first on summaries made in memory, then the scan on files in a temporary directory.
 * Further tests cover the row of a single game, the lookup of a row by file name, the limit of 100
 * games and a missing folder.
 */
#include "data/game_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

// Text longer than its array is cut, and text that just fills it gets no NUL. The 21-character
// name relies on this to check that the row builder stops at the end of the array.
data::SaveSummary summary_of(const std::string& name, const std::string& note, std::array<std::int16_t, 4> date) {
  data::SaveSummary summary;
  std::copy_n(name.begin(), std::min(name.size(), summary.game_name.size()), summary.game_name.begin());
  std::copy_n(note.begin(), std::min(note.size(), summary.save_note.size()), summary.save_note.begin());
  summary.save_date = date;
  return summary;
}

// Pads with spaces to the 68 characters of a built row; a longer text would be cut.
std::string padded(std::string text) {
  text.resize(68, ' ');
  return text;
}

struct RowCase {
  const char* what;
  std::string game_name;
  std::string note;
  std::array<std::int16_t, 4> date;
  std::string expected;
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.what; }
};

class GameListRow : public testing::TestWithParam<RowCase> {};

// A row is the file name padded to 12 characters, the game name, the note and the date, with a
// space between each.
TEST_P(GameListRow, IsBuiltToSixtyEightCharacters) {
  const RowCase& c = GetParam();
  const std::string row = data::game_list_row("GHSAVE01.SAV", summary_of(c.game_name, c.note, c.date));
  EXPECT_EQ(row, c.expected);
  EXPECT_EQ(row.size(), 68u);
}

// The second date value counts from 0 and is shown plus one: {3, 4, 1412, 17} gives 3/5/1412 17.
// An empty note keeps its space, hence two spaces in a row. In the cut row the texts take 59
// characters, leaving 9 for "-32768/32"; the 32 begins 32768, so adding one to 32767 must not wrap
// to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameListRow,
    testing::Values(
        RowCase{"short texts, month plus one",
                "Pilgrims",
                "At the mill",
                {3, 4, 1412, 17},
                padded("GHSAVE01.SAV Pilgrims At the mill 3/5/1412 17")},
        RowCase{"21-character name without NUL",
                "Twenty-one characters",
                "",
                {1, 0, 2, 3},
                padded("GHSAVE01.SAV Twenty-one characters  1/1/2 3")},
        RowCase{"note shows 23 characters",
                "G",
                "A note much longer than twenty-three",
                {1, 11, 1, 1},
                padded("GHSAVE01.SAV G A note much longer than 1/12/1 1")},
        RowCase{"negative values are signed", "G", "N", {-1, -1, -32768, 0}, padded("GHSAVE01.SAV G N -1/0/-32768 0")},
        RowCase{"long row is cut",
                "Twenty-one characters",
                "Twenty-three characters",
                {-32768, 32767, -32768, -32768},
                "GHSAVE01.SAV Twenty-one characters Twenty-three characters -32768/32"}),
    test_support::NamedAfter<&RowCase::what>{});

TEST(GameListRow, NameStopsAtItsNul) {
  data::SaveSummary summary = summary_of("Abc", "Note", {1, 1, 1, 1});
  // Leftover bytes after the NUL may be anything and must not reach the row.
  summary.game_name[4] = 'Z';  // after the NUL at 3
  EXPECT_EQ(data::game_list_row("GHSAVE.SAV", summary), padded("GHSAVE.SAV   Abc Note 1/2/1 1"));
}

TEST(GameListRow, UnreadableFileSaysSo) {
  EXPECT_EQ(data::unreadable_game_row("GHSAVE03.SAV"), padded("GHSAVE03.SAV (cannot be read)"));
}

// The date {1, 2, 3, 4} appears in the rows below as 1/3/3 4.
fixtures::Bytes game_named(const std::string& name) {
  return fixtures::saved_game_bytes(
      {.game_name = name, .save_note = "note", .save_date = {1, 2, 3, 4}, .party_slots = {0}, .characters = {{}}});
}

std::vector<std::string> rows_of(const data::GameList& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.game_list.size(); ++i) rows.emplace_back(list.game_list.row(i));
  return rows;
}

// The backup, the hidden file, the 14-character name and the directory are left out, while the
// file that is too short keeps a row and counts as a game. Order goes by the upper-cased name: in
// plain byte order GHSAVE07.SAV would come before ghsave02.sav.
TEST(ScanSavedGames, ListsMatchingFilesUpperCasedInOrder) {
  const fixtures::TempDir directory;
  directory.write("ghsave02.sav", game_named("Second"));
  directory.write("GHSAVE01.SAV", game_named("First"));
  directory.write("GHSAVE03.BAK", game_named("Backup"));
  directory.write(".GHSAVE04.SAV", game_named("Hidden"));
  directory.write("GHSAVE0005.SAV", game_named("Long name"));
  directory.make_directory("GHSAVE06.SAV");
  directory.write("GHSAVE07.SAV", fixtures::Bytes(50, 'x'));  // too short for its date

  const data::GameList list = data::list_saved_games(directory.path(), data::read_saves_folder(directory.path()));
  EXPECT_EQ(list.game_count, 3);
  EXPECT_FALSE(list.more_files_found);
  EXPECT_EQ(list.game_list.max_rows(), 100);
  // The list's row width is larger than the 68 characters that a built row fills.
  EXPECT_EQ(list.game_list.row_width(), 77);
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{padded("GHSAVE01.SAV First note 1/3/3 4"),
                                                     padded("GHSAVE02.SAV Second note 1/3/3 4"),
                                                     padded("GHSAVE07.SAV (cannot be read)")}));
}

// A file removed after the listing cannot be opened, whoever runs the test.
TEST(ScanSavedGames, FileThatCannotBeOpenedGetsARow) {
  // Each pair in the listing is the name to show, then the name on disk. The first file is never
  // created, so opening it fails, and the game after it must still be listed.
  const fixtures::TempDir directory;
  directory.write("GHSAVE02.SAV", game_named("Still there"));
  const data::GameList list = data::list_saved_games(
      directory.path(), {.files = {{"GHSAVE01.SAV", "ghsave01.sav"}, {"GHSAVE02.SAV", "GHSAVE02.SAV"}},
                         .more_files = false,
                         .hidden_names = {}});
  EXPECT_EQ(list.game_count, 2);
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{padded("GHSAVE01.SAV (cannot be read)"),
                                                     padded("GHSAVE02.SAV Still there note 1/3/3 4")}));
}

// A game named on the command line gets the row the list would give it,
// from its own header.
TEST(SavedGameRow, IsTheListsRowOfThatOneGame) {
  const fixtures::TempDir directory;
  const std::string game = directory.write("ghsave02.sav", game_named("Second"));
  const std::string damaged = directory.write("GHSAVE07.SAV", fixtures::Bytes(50, 'x'));
  // Unlike the rows in the list, this one has no trailing spaces. The name shown is the second
  // argument, not the spelling in the path.
  EXPECT_EQ(data::saved_game_row(game, "GHSAVE02.SAV"), "GHSAVE02.SAV Second note 1/3/3 4");
  EXPECT_EQ(data::saved_game_row(damaged, "GHSAVE07.SAV"), "GHSAVE07.SAV (cannot be read)");
  EXPECT_EQ(data::saved_game_row(directory.path() + "GONE.SAV", "GONE.SAV"), "GONE.SAV     (cannot be read)");
}

// Rows are found by the name of the file on disk, not by the name they show.
TEST(ListedRow, FindsTheRowOfTheFileAsSpeltOnDisk) {
  // None of these files exist, so the rows differ only in their names, which is all the lookup
  // needs. The last two names differ only in case, and each is shown in its own spelling.
  const fixtures::TempDir directory;
  const data::GameList list = data::list_saved_games(
      directory.path(),
      {.files = {{"GHSAVE1.SAV", "ghsave1.sav"}, {"GHSAVE2.SAV", "GHSAVE2.SAV"}, {"ghsave2.sav", "ghsave2.sav"}},
       .more_files = false,
       .hidden_names = {}});
  const std::string first = "GHSAVE1.SAV  (cannot be read)";
  EXPECT_EQ(data::listed_row(list, "ghsave1.sav"), first);
  EXPECT_EQ(data::listed_row(list, "GHSAVE1.SAV"), std::nullopt) << "no file of that spelling was listed";
  EXPECT_EQ(data::listed_row(list, "GHSAVE2.SAV"), "GHSAVE2.SAV  (cannot be read)");
  EXPECT_EQ(data::listed_row(list, "ghsave2.sav"), "ghsave2.sav  (cannot be read)");
  // A name also matches as a prefix: "ghsave" begins both ghsave1.sav and ghsave2.sav, and the
  // later row wins. Case counts, so GHSAVE2.SAV does not match.
  EXPECT_EQ(data::listed_row(list, "ghsave"), "ghsave2.sav  (cannot be read)") << "the last that begins so";
}

TEST(ScanSavedGames, StopsAtOneHundredAndSaysMoreWereFound) {
  // Exactly 100 files must not set more_files_found; the 101st must.
  for (const int files : {100, 101}) {
    const fixtures::TempDir directory;
    const fixtures::Bytes game = game_named("G");
    for (int i = 0; i < files; ++i) {
      // Two characters in ascending order keep the names within 12.
      const std::string digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
      directory.write(
          "GHSAVE" + std::string{digits[static_cast<std::size_t>(i / 36)], digits[static_cast<std::size_t>(i % 36)]} +
              ".SAV",
          game);
    }
    const data::GameList list = data::list_saved_games(directory.path(), data::read_saves_folder(directory.path()));
    EXPECT_EQ(list.game_count, 100);
    EXPECT_EQ(list.more_files_found, files == 101);
    // Row 99 is the hundredth file: 99 = 2 * 36 + 27, and digit 27 is R. With 101 files
    // GHSAVE2S.SAV is the one left out, so the first hundred by name are kept.
    EXPECT_EQ(list.game_list.row(99).substr(0, 13), "GHSAVE2R.SAV ");
  }
}

TEST(ScanSavedGames, MissingDirectoryListsNothing) {
  const fixtures::TempDir directory;
  // This folder is never created; reading it must give an empty listing, not a failure.
  const std::string saves = directory.path() + "SAVES/";
  const data::GameList list = data::list_saved_games(saves, data::read_saves_folder(saves));
  EXPECT_EQ(list.game_count, 0);
  EXPECT_FALSE(list.more_files_found);
}

}  // namespace
