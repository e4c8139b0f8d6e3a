#include "platform/print_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Answers the looks in turn, and remembers when each came.
class ScriptedPrinter : public platform::Printer {
 public:
  explicit ScriptedPrinter(std::vector<bool> answers) : answers_(std::move(answers)) {}
  bool looks_ready() override {
    looks.push_back(std::chrono::steady_clock::now());
    return answers_.at(looks.size() - 1);
  }
  std::unique_ptr<platform::PrintOutput> open_job(std::string_view) override { return nullptr; }

  std::vector<std::chrono::steady_clock::time_point> looks;

 private:
  std::vector<bool> answers_;
};

TEST(PrinterReady, ReadyAtTheFirstLookIsUsedWithoutDelay) {
  ScriptedPrinter printer({true});
  EXPECT_TRUE(platform::printer_ready(printer));
  EXPECT_EQ(printer.looks.size(), 1u);
}

TEST(PrinterReady, BusyAtFirstAndReadyAQuarterSecondLater) {
  ScriptedPrinter printer({false, true});
  EXPECT_TRUE(platform::printer_ready(printer));
  ASSERT_EQ(printer.looks.size(), 2u);
  EXPECT_GE(printer.looks[1] - printer.looks[0], std::chrono::milliseconds(250));
}

TEST(PrinterReady, NeverReadyAfterTwoLooks) {
  ScriptedPrinter printer({false, false});
  EXPECT_FALSE(platform::printer_ready(printer));
  EXPECT_EQ(printer.looks.size(), 2u);
}

}  // namespace
