/*
 * Reduces one or two looks at a printer to a yes or no, blocking the calling thread in between.
 */
#include "platform/print_output.h"

#include <chrono>
#include <thread>

namespace platform {

bool printer_ready(Printer& printer) {
  const PrinterLook first = printer.look();
  if (first != PrinterLook::not_ready) return first == PrinterLook::ready;
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  return printer.look() == PrinterLook::ready;
}

}  // namespace platform
