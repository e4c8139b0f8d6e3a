#include "printer/cups_printer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <thread>

#include "fixtures/fixtures.h"
#include "printer/cups_daemon.h"
#include "support/outcome_text.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A daemon of the test's own answers at once, but on a busy machine (many
// tests side by side, sanitizer builds) it may stay silent for a second or
// more while it writes its spool; the bound only matters when it never
// answers.
constexpr auto daemon_timeout = 10s;
// For servers that never answer, kept short so that the test is quick.
constexpr auto test_timeout = 500ms;
const std::string queue = "grimholt";
// Two sheets' worth of lines, code page 437 names already made UTF-8.
const std::string sheet_text = "Jörg Müller                     Jörg              Age: 27\n\nEnd:  24 / 26\n";
const std::string report_header = "GHSAVE1.SAV  Die Mühle\n   Fame: 150\n";

class CupsPrinterWithDaemon : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test meets the
    // null daemon_.
    if (const std::string reason = CupsDaemon::missing_reason(); !reason.empty()) GTEST_SKIP() << reason;
    daemon_ = std::make_unique<CupsDaemon>();
    // The settings come before the queue, so that lpadmin inherits the HOME inside the daemon's
    // directory.
    settings_ = std::make_unique<CupsClientSettings>(daemon_->directory() + "/sock", daemon_->directory() + "/home");
    daemon_->add_default_queue(queue);
  }

  // Members are destroyed in reverse order, so the client settings are put back before the daemon
  // stops and its directory goes.
  std::unique_ptr<CupsDaemon> daemon_;
  std::unique_ptr<CupsClientSettings> settings_;
  // Built before SetUp runs, thus before CUPS_SERVER names the daemon; a test that needs another
  // time-out makes its own printer.
  printer::CupsPrinter printer_{daemon_timeout};
};

TEST_F(CupsPrinterWithDaemon, ASheetArrivesAsOneJobOfItsText) {
  ASSERT_TRUE(platform::printer_ready(printer_));
  auto job = printer_.open_job("Jörg");
  job->write(sheet_text);
  EXPECT_EQ(test_support::outcome_text(job->finish()), "done");
  EXPECT_EQ(daemon_->received_jobs(1), std::vector{sheet_text});
}

TEST_F(CupsPrinterWithDaemon, AReportArrivesAsOneJobHoldingHeaderAndSheets) {
  auto job = printer_.open_job("Party report");
  job->write(report_header);
  job->write(sheet_text);
  job->write(sheet_text);
  EXPECT_EQ(test_support::outcome_text(job->finish()), "done");
  // Three writes must give one job, with the pieces joined in order and nothing added between
  // them.
  EXPECT_EQ(daemon_->received_jobs(1), std::vector{report_header + sheet_text + sheet_text});
}

TEST_F(CupsPrinterWithDaemon, AJobDroppedUnfinishedPrintsNothing) {
  // The job is a temporary, destroyed at the end of this statement without finish().
  printer_.open_job("Party report")->write(report_header);
  auto next = printer_.open_job("Sheet");
  next->write(sheet_text);
  EXPECT_EQ(test_support::outcome_text(next->finish()), "done");
  // Asking for two jobs where one is expected makes the call wait the full second, so a late job
  // from the dropped one would be seen. A count of 1 would return at the first arrival.
  EXPECT_EQ(daemon_->received_jobs(2, 1s), std::vector{sheet_text});
}

TEST_F(CupsPrinterWithDaemon, StoppedOrRejectingQueuesAreNotReady) {
  ASSERT_TRUE(daemon_->run("cupsdisable " + queue));
  EXPECT_FALSE(platform::printer_ready(printer_));
  // Enabled again first, so that the last check fails for the rejecting alone and not for the
  // stopped queue.
  ASSERT_TRUE(daemon_->run("cupsenable " + queue));
  EXPECT_TRUE(platform::printer_ready(printer_));
  ASSERT_TRUE(daemon_->run("cupsreject " + queue));
  EXPECT_FALSE(platform::printer_ready(printer_));
}

TEST_F(CupsPrinterWithDaemon, AJobTheServerRefusesIsReportedWithThePrinterAndTheReason) {
  auto job = printer_.open_job("Sheet");
  job->write(sheet_text);
  // The queue starts rejecting only after the job is opened and written, which leaves finish() to
  // report the refusal.
  ASSERT_TRUE(daemon_->run("cupsreject " + queue));
  const platform::Done finished = job->finish();
  ASSERT_FALSE(finished);
  const std::string& refusal = finished.refusal().message;
  EXPECT_TRUE(refusal.starts_with("Printer grimholt: ")) << refusal;
  // The reason is the server's own wording, so the test asks only that some text follows the
  // prefix.
  EXPECT_GT(refusal.size(), std::string("Printer grimholt: ").size()) << refusal;
  EXPECT_TRUE(daemon_->received_jobs(1, 300ms).empty());
}

// The server ends or freezes while the job's data is on its way, with a job
// long enough to be caught half way; what it gives is the job's refusal.
std::string finish_losing_the_server(CupsDaemon& daemon, printer::CupsPrinter& printer, int signal_number) {
  auto job = printer.open_job("Sheet");
  // 64 MiB against the 1 MiB at which job_data_arriving() reports true: the signal should land
  // with most of the data still to come.
  job->write(std::string(std::size_t{64} << 20, 'x'));
  // finish() keeps this thread busy, so the signal has to come from another one. After 20 seconds
  // it is sent in any case, so that join() cannot wait forever on data that never arrives.
  std::thread stopper([&] {
    const auto deadline = Clock::now() + 20s;
    while (!daemon.job_data_arriving() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    daemon.send_signal(signal_number);
  });
  const platform::Done finished = job->finish();
  stopper.join();
  return test_support::outcome_text(finished);
}

TEST_F(CupsPrinterWithDaemon, AServerKilledDuringTheJobStoppedAnswering) {
  EXPECT_EQ(finish_losing_the_server(*daemon_, printer_, SIGKILL),
            "Printer grimholt: The print server stopped answering during the job.");
}

// Gone a moment into the job, before it had found the printer: libcups
// names some other trouble, the message the server's end.
TEST_F(CupsPrinterWithDaemon, AServerGoneBeforeTheJobStoppedAnswering) {
  auto job = printer_.open_job("Sheet");
  job->write("A sheet\n");
  daemon_->send_signal(SIGKILL);
  EXPECT_EQ(test_support::outcome_text(job->finish()), "Printer: The print server stopped answering during the job.");
}

// Its cancel finds the server frozen too.
TEST_F(CupsPrinterWithDaemon, AServerFrozenDuringTheJobMayStillPrintIt) {
  // A stopped process keeps its sockets open, so no broken connection ends the wait, only the
  // time-out. Two seconds keep that shorter than the fixture's ten.
  printer::CupsPrinter printer(2s);
  EXPECT_EQ(finish_losing_the_server(*daemon_, printer, SIGSTOP),
            "Printer grimholt: The print server did not answer in time; the job may still print.");
}

TEST_F(CupsPrinterWithDaemon, NoDefaultDestinationIsNotReady) {
  // Removing the only queue also removes the default destination.
  ASSERT_TRUE(daemon_->run("lpadmin -x " + queue));
  EXPECT_FALSE(platform::printer_ready(printer_));
}

// A server that takes the connection and never answers.
class SilentServer {
 public:
  explicit SilentServer(const std::string& path) : socket_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no NUL; the zeroed structure and the byte held back supply it.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    // The kernel completes connections to a listening socket by itself, up to the backlog, so
    // clients connect although accept() is never called.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket_, 8) != 0) {
      ADD_FAILURE() << "no silent server at " << path;
    }
  }
  ~SilentServer() { ::close(socket_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

 private:
  int socket_;
};

TEST(CupsPrinterWithoutServer, NoServerListeningIsNotReadyAtOnce) {
  const fixtures::TempDir directory(fixtures::TempDir::ForSockets{});
  const CupsClientSettings settings(directory.path() + "sock", directory.path());
  printer::CupsPrinter printer(test_timeout);
  const auto start = Clock::now();
  EXPECT_FALSE(platform::printer_ready(printer));
  EXPECT_LT(Clock::now() - start, 1s);
  // open_job() gives a usable job even with no server, and the failure comes out of finish(). The
  // prefix has no name, as no printer was found.
  const platform::Done finished = printer.open_job("Sheet")->finish();
  ASSERT_FALSE(finished);
  EXPECT_TRUE(finished.refusal().message.starts_with("Printer: ")) << finished.refusal().message;
}

TEST(CupsPrinterWithoutServer, AServerThatNeverAnswersIsNotReadyWithinTheTimeout) {
  const fixtures::TempDir directory(fixtures::TempDir::ForSockets{});
  const SilentServer server(directory.path() + "sock");
  const CupsClientSettings settings(directory.path() + "sock", directory.path());
  printer::CupsPrinter printer(test_timeout);

  // libcups' own first wait for an answer is one second.
  const auto bound = 1s + 2 * test_timeout;
  auto start = Clock::now();
  EXPECT_EQ(printer.look(), platform::PrinterLook::no_answer);
  EXPECT_LT(Clock::now() - start, bound);
  start = Clock::now();
  EXPECT_FALSE(platform::printer_ready(printer));
  EXPECT_LT(Clock::now() - start, bound);
  start = Clock::now();
  auto job = printer.open_job("Sheet");
  job->write(sheet_text);
  EXPECT_EQ(test_support::outcome_text(job->finish()), "Printer: The print server did not answer in time.");
  // Opening, writing and finishing share one bound of 1 s + 2 * 500 ms = 2 s, so the time-out must
  // not start afresh at each step.
  EXPECT_LT(Clock::now() - start, bound);
}

}  // namespace
