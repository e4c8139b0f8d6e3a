/*
 * Runs the commands that print a character and a party report against a real CUPS daemon, and
 * compares the data its queue received with text built directly by the report functions. Keys are
 * typed before the command runs, since it reads them while running; the jobs are collected
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commands/party_report.h"
#include "commands/print_character.h"
#include "commands/print_fixture.h"
#include "commands/session_run.h"
#include "printer/cups_daemon.h"
#include "printer/cups_printer.h"
#include "reports/character_sheet.h"
#include "reports/report_header.h"

namespace reports_test {
namespace {

using namespace std::chrono_literals;

// The print commands on a real CUPS daemon of the test's own.
class PrintingToCups : public PrintTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so daemon_ stays null and the test body does not run.
    if (const std::string reason = CupsDaemon::missing_reason(); !reason.empty()) GTEST_SKIP() << reason;
    daemon_ = std::make_unique<CupsDaemon>();
    settings_ = std::make_unique<CupsClientSettings>(daemon_->directory() + "/sock", daemon_->directory() + "/home");
    daemon_->add_default_queue("grimholt");
  }

  std::string sheet_of(int slot) {
    data::EditBuffers buffers;
    auto file = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
    EXPECT_TRUE(data::read_character(file.value(), "GHSAVE1.SAV", slot, state.catalogue, buffers));
    return reports::character_sheet_text(buffers, state.catalogue);
  }

  // Declared before settings_ and so destroyed after it: the client settings are put back while
  // the daemon still exists.
  std::unique_ptr<CupsDaemon> daemon_;
  std::unique_ptr<CupsClientSettings> settings_;
  // Long enough for a daemon slowed down by tests running side by side.
  printer::CupsPrinter cups_{10s};
};

TEST_F(PrintingToCups, ASheetArrivesAsOneJobOfItsText) {
  terminal.type(letter('p'));
  commands_test::run_command(kit, state, cups_, commands::print_character);
  EXPECT_EQ(daemon_->received_jobs(1), std::vector{sheet_of(1)});
  EXPECT_TRUE(terminal.beeps().empty());
}

TEST_F(PrintingToCups, AReportArrivesAsOneJobOfHeaderAndSheetsInUtf8) {
  terminal.type(letter('p'));
  commands_test::run_command(kit, state, cups_, commands::party_report);
  const auto jobs = daemon_->received_jobs(1);
  // Ends the test when no job came, as jobs[0] would then be out of range.
  ASSERT_EQ(jobs.size(), 1u);
  // A literal, so the UTF-8 bytes are checked independently of the header function used below.
  EXPECT_TRUE(jobs[0].starts_with("GHSAVE01.SAV Die Mühle\n   Fame: 40\n")) << jobs[0];
  // The sheets follow in the order of slots 2, 0, 1, not in slot order.
  EXPECT_EQ(jobs[0], reports::party_report_header_text(state.current_game.display_line, game_values) + sheet_of(2) +
                         sheet_of(0) + sheet_of(1));
}

TEST_F(PrintingToCups, AStoppedQueueIsNotAvailable) {
  ASSERT_TRUE(daemon_->run("cupsdisable grimholt"));
  terminal.type(letter('p'));
  expect_message("Printer Not Available");
  commands_test::run_command(kit, state, cups_, commands::party_report);
  // Waits the full 300 ms when nothing arrives.
  EXPECT_TRUE(daemon_->received_jobs(1, 300ms).empty());
}

}  // namespace
}  // namespace reports_test
