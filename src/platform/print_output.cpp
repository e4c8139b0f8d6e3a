#include "platform/print_output.h"

#include <chrono>
#include <thread>

namespace platform {

bool printer_ready(Printer& printer) {
  if (printer.looks_ready()) return true;
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  return printer.looks_ready();
}

}  // namespace platform
