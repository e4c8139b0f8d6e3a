#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_output.h"

namespace test_support {

// A printer for screen tests: every look gives `look_answer`, and every
// job that is finished is kept with its text, or refused with `refusal`.
class FakePrinter : public platform::Printer {
 public:
  struct Job {
    std::string title;
    std::string text;
  };

  platform::PrinterLook look() override {
    ++looks;
    return look_answer;
  }

  std::unique_ptr<platform::PrintOutput> open_job(std::string_view title) override {
    return std::make_unique<FakeJob>(*this, std::string(title));
  }

  platform::PrinterLook look_answer = platform::PrinterLook::ready;
  std::optional<std::string> refusal;
  int looks = 0;
  std::vector<Job> printed;

 private:
  class FakeJob : public platform::PrintOutput {
   public:
    FakeJob(FakePrinter& printer, std::string title) : printer_(printer), job_{std::move(title), ""} {}
    void write(std::string_view text) override { job_.text += text; }
    platform::Done finish() override {
      if (printer_.refusal) return platform::Refusal{*printer_.refusal};
      printer_.printed.push_back(job_);
      return {};
    }

   private:
    FakePrinter& printer_;
    Job job_;
  };
};

}  // namespace test_support
