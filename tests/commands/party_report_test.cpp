/*
 * Runs the party report on a game with three characters and compares what reaches the printer or a
 * text file with text the fixture puts together itself. Expected sheets come from the game file
 * through character_sheet_text, so the tests cover order, grouping and error handling, not the
 * wording of a sheet. Keys and expected messages are queued before the command runs and are played
 * while it does.
 */
#include "commands/party_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "commands/session_run.h"
#include "data/character_codec.h"
#include "print_fixture.h"
#include "reports/character_sheet.h"
#include "reports/report_header.h"

namespace reports_test {
namespace {

class PartyReport : public PrintTest {
 protected:
  void run() { commands_test::run_command(kit, state, printer, commands::party_report); }

  // The sheet of the character in `slot`, as the file holds it.
  std::string sheet_of(int slot) const {
    // Local buffers keep this helper from touching the editor's own, which several tests compare.
    // The record is read from disk at the time of the call, so it must still be whole then.
    data::EditBuffers buffers;
    auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
    EXPECT_TRUE(data::read_character(file.value(), "GHSAVE1.SAV", slot, state.catalogue, buffers));
    return reports::character_sheet_text(buffers, state.catalogue);
  }

  // The total is in pfennigs, at 240 to a florin and 12 to a groschen: 137 * 240 + 2 * 12 + 3 =
  // 32907.
  const std::string header =
      "GHSAVE01.SAV Die Mühle\n"
      "   Fame: 40\n"
      "Florins: 137   Groschens: 2   Pfennigs: 3   (total: 32907)\n"
      " Pstone: 5\n\n";
};

// The report reads the members into buffers of its own: the editor's
// buffers, current slot and party values are as they were.
TEST_F(PartyReport, HeaderThenOneSheetPerMemberInPartyOrder) {
  const data::EditBuffers before = state.edit_buffers;
  // Set in the session alone and not in the file, so that reading the party's values into the
  // session would overwrite it and show.
  state.party_values.bank_notes = -7;
  const data::PartyValues values_before = state.party_values;
  print_to_file("PARTY.TXT");
  run();
  EXPECT_EQ(file_text("PARTY.TXT"), header + sheet_of(2) + sheet_of(0) + sheet_of(1));
  EXPECT_EQ(state.current_slot, 1);
  EXPECT_EQ(state.edit_buffers.record_buffer, before.record_buffer);
  EXPECT_EQ(state.edit_buffers.edit_name, before.edit_name);
  EXPECT_EQ(state.edit_buffers.record_slot, before.record_slot);
  EXPECT_EQ(state.party_values, values_before);
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(PartyReport, ThePrinterGetsTheWholeReportAsOneJob) {
  terminal.type(letter('p'));
  run();
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_EQ(printer.printed[0].text, header + sheet_of(2) + sheet_of(0) + sheet_of(1));
}

TEST_F(PartyReport, EachMembersBannerIsShownWhileItsSheetGoesOut) {
  WatchedPrinter watched(terminal);
  terminal.type(letter('p'));
  commands_test::run_command(kit, state, watched, commands::party_report);
  // The party order is slots 2, 0, 1, which are Cuno, Ada and Bero. Write 0 is the header, so the
  // member at index i belongs to write i + 1.
  ASSERT_EQ(watched.at_write.size(), 4u) << "the header, then three sheets";
  EXPECT_EQ(watched.at_write[0].find(" Printing "), std::string::npos) << watched.at_write[0];
  const char* const banners[] = {" Printing Cuno ", " Printing Ada ", " Printing Bero "};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(watched.at_write[i + 1].find(banners[i]), std::string::npos) << watched.at_write[i + 1];
  }
}

// The second run still has a party size of 0, so its message shows that a missing game is reported
// ahead of an empty party. The beeps add up over both runs.
TEST_F(PartyReport, NoGameOrNoPartyIsSaidAndNothingIsAsked) {
  state.current_game.party.party_size = 0;
  expect_message("No characters found in party");
  run();
  state.current_game.game_loaded = false;
  expect_message("No saved game loaded - please load a game first.");
  run();
  EXPECT_EQ(terminal.beeps().size(), 2u);
}

// The first Escape answers the choice between printer and file, the second comes after f has
// chosen a file. Neither may leave a new file behind.
TEST_F(PartyReport, EscapeAtEitherStepEndsSilently) {
  const auto before = directory_entries();
  terminal.type(keys::escape);
  run();
  terminal.type({letter('f'), keys::escape});
  run();
  EXPECT_EQ(directory_entries(), before);
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(PartyReport, PrinterNotAvailable) {
  printer.look_answer = platform::PrinterLook::not_ready;
  terminal.type(letter('p'));
  expect_message("Printer Not Available");
  run();
  EXPECT_TRUE(printer.printed.empty());
}

TEST_F(PartyReport, TheGameFileGoneLeavesAnEmptyReportFileAndNamesThePath) {
  std::filesystem::remove(game_path);
  print_to_file("PARTY.TXT");
  expect_message(open_error_line(game_path, ENOENT));
  run();
  EXPECT_EQ(file_text("PARTY.TXT"), "");
}

TEST_F(PartyReport, AHeaderThatCannotBeReadStopsTheReportBeforeAnySheet) {
  std::filesystem::resize_file(game_path, 10);
  print_to_file("PARTY.TXT");
  expect_message("GHSAVE01.SAV is too short for a saved game.");
  run();
  EXPECT_EQ(file_text("PARTY.TXT"), "");
  EXPECT_EQ(state.current_slot, 1);
  EXPECT_EQ(terminal.beeps().size(), 1u) << "one box: nothing is read back after the report";
}

// A record that cannot be read ends the report with one box naming the file
// and the slot, even when the character the editor shows lies beyond it in
// the file: nothing of the editor's is read again.
TEST_F(PartyReport, AnUnreadableMemberGivesOneBoxAndEndsTheReport) {
  state.current_game.party.party_slots = {0, 1, 2};
  state.current_slot = 2;
  {
    auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
    ASSERT_TRUE(data::read_character(file.value(), "GHSAVE1.SAV", 2, state.catalogue, state.edit_buffers));
  }
  // Taken before the cut below, which removes slot 2 from the file. Cutting ten bytes into record
  // 1 leaves slot 0 whole and slot 1 incomplete.
  const std::string editors_sheet = sheet_of(2);
  std::filesystem::resize_file(game_path, data::save_layout::record_offset(1) + 10);
  print_to_file("PARTY.TXT");
  expect_message("GHSAVE01.SAV holds no whole character record in slot 1.");
  run();
  EXPECT_EQ(terminal.beeps().size(), 1u) << "one box";
  EXPECT_EQ(file_text("PARTY.TXT"), header + sheet_of(0));
  EXPECT_EQ(state.current_slot, 2);
  EXPECT_EQ(reports::character_sheet_text(state.edit_buffers, state.catalogue), editors_sheet);
}

// The party's last member (slot 2) has lost the end of its record since the
// game was loaded.
class PartyReportOfACutFile : public PartyReport {
 protected:
  void SetUp() override {
    state.current_game.party.party_slots = {0, 1, 2};
    // The cut leaves slots 0 and 1 whole and ten bytes of slot 2, so the failure comes after two
    // good sheets, and slot 0 can still be read into the editor's buffers below.
    std::filesystem::resize_file(game_path, data::save_layout::record_offset(2) + 10);
    state.current_slot = 0;
    auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
    ASSERT_TRUE(data::read_character(file.value(), "GHSAVE1.SAV", 0, state.catalogue, state.edit_buffers));
  }
};

TEST_F(PartyReportOfACutFile, AFileStopsAtTheMemberThatCannotBeRead) {
  print_to_file("PARTY.TXT");
  expect_message("GHSAVE01.SAV holds no whole character record in slot 2.");
  run();
  EXPECT_EQ(file_text("PARTY.TXT"), header + sheet_of(0) + sheet_of(1));
  EXPECT_EQ(state.current_slot, 0);
  EXPECT_EQ(reports::character_sheet_text(state.edit_buffers, state.catalogue), sheet_of(0));
}

// A report file keeps the header and the two sheets written before the failure, but the printer
// must show no job at all.
TEST_F(PartyReportOfACutFile, ThePrinterGetsNothingOfAHalfReport) {
  terminal.type(letter('p'));
  expect_message("GHSAVE01.SAV holds no whole character record in slot 2.");
  run();
  EXPECT_TRUE(printer.printed.empty());
}

}  // namespace
}  // namespace reports_test
