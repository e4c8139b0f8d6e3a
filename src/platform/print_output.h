#pragma once

#include <memory>
#include <string_view>

#include "platform/outcome.h"

namespace platform {

// Where printed text goes: a text file or one print job. The text is UTF-8.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  virtual void write(std::string_view text) = 0;
  // Ends the output; refused, with a message naming the file or the printer
  // and the reason, when not all of the text arrived.
  [[nodiscard]] virtual Done finish() = 0;
};

enum class PrinterLook {
  // A default destination exists, it is not stopped and it accepts jobs.
  ready,
  not_ready,
  // The print server took the question and gave no answer in time.
  no_answer,
};

// The system's printer, handed in by the program.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrinterLook look() = 0;
  // One job. What is written to it goes to the printer as a whole when it
  // is finished; dropped unfinished, it prints nothing.
  virtual std::unique_ptr<PrintOutput> open_job(std::string_view title) = 0;
};

// A printer that is not ready gets a second look a quarter second after the
// first; a server that did not answer is not asked again, so that the wait
// stays one timeout long.
bool printer_ready(Printer& printer);

}  // namespace platform
