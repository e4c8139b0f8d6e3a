#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/print_output.h"

namespace printer {

// The system's default printer through CUPS. CUPS_SERVER, lpoptions and the
// user's default printer count as in every CUPS program. Every look and
// every job has a connection of its own, so that a print server that accepts
// and never answers cannot hang the editor: libcups waits one second for a
// first answer, then at most `timeout` more.
class CupsPrinter final : public platform::Printer {
 public:
  explicit CupsPrinter(std::chrono::milliseconds timeout = std::chrono::seconds(2)) : timeout_(timeout) {}

  platform::PrinterLook look() override;
  // Sent as one job of plain text when finished.
  std::unique_ptr<platform::PrintOutput> open_job(std::string_view title) override;

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace printer
