/*
 * Checks how printer_ready waits for a printer, using a scripted one that gives prepared answers
 * and records the time of each look. One look is enough when the first answer is ready or no
 * answer came. A printer that is not ready gets a second look at least a quarter second later, and
 * no third.
 */
#include "platform/print_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using enum platform::PrinterLook;

// Answers the looks in turn, and remembers when each came.
class ScriptedPrinter : public platform::Printer {
 public:
  explicit ScriptedPrinter(std::vector<platform::PrinterLook> answers) : answers_(std::move(answers)) {}
  platform::PrinterLook look() override {
    looks.push_back(std::chrono::steady_clock::now());
    // The look was recorded just before, so its index is the size minus one. A look beyond the
    // script throws from at() and fails the test.
    return answers_.at(looks.size() - 1);
  }
  std::unique_ptr<platform::PrintOutput> open_job(std::string_view) override { return nullptr; }

  std::vector<std::chrono::steady_clock::time_point> looks;

 private:
  std::vector<platform::PrinterLook> answers_;
};

TEST(PrinterReady, ReadyAtTheFirstLookIsUsedWithoutDelay) {
  ScriptedPrinter printer({ready});
  EXPECT_TRUE(platform::printer_ready(printer));
  EXPECT_EQ(printer.looks.size(), 1u);
}

TEST(PrinterReady, BusyAtFirstAndReadyAQuarterSecondLater) {
  ScriptedPrinter printer({not_ready, ready});
  EXPECT_TRUE(platform::printer_ready(printer));
  ASSERT_EQ(printer.looks.size(), 2u);
  EXPECT_GE(printer.looks[1] - printer.looks[0], std::chrono::milliseconds(250));
}

TEST(PrinterReady, NeverReadyAfterTwoLooks) {
  ScriptedPrinter printer({not_ready, not_ready});
  EXPECT_FALSE(platform::printer_ready(printer));
  EXPECT_EQ(printer.looks.size(), 2u);
}

TEST(PrinterReady, AServerThatGaveNoAnswerIsNotAskedAgain) {
  ScriptedPrinter printer({no_answer});
  EXPECT_FALSE(platform::printer_ready(printer));
  EXPECT_EQ(printer.looks.size(), 1u);
}

}  // namespace
