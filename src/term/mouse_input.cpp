#include "term/mouse_input.h"

#include <curses.h>
// As in terminfo_output.cpp: term.h's structure is renamed out of the way
// of our namespace, and its capability macros read the current entry
// directly, without tigetstr's search through every name.
#define term terminfo_entry
#include <term.h>
#undef term

#include <string>

#include "term/mouse_reports.h"

namespace term {
namespace {

// How long the next byte of a report may take; it is on its way already.
constexpr int kReportByteMs = 50;

// The next byte of a report, or nothing when none came in time (or what
// came is no byte of a report: they are all ASCII but for the X10 form's
// positions beyond column 95).
std::optional<char> next_report_byte(WINDOW* keys) {
  wint_t ch = 0;
  if (wget_wch(keys, &ch) != OK || ch > 0xFF) return std::nullopt;
  return static_cast<char>(ch);
}

}  // namespace

bool terminal_reports_mouse() {
  const char* start = key_mouse;
  return start != nullptr && start != reinterpret_cast<const char*>(-1) && *start != '\0';
}

std::optional<Key> read_mouse_key(WINDOW* keys, int poll_ms, int start_code, const KeyCodes& codes,
                                  const Placement& placement) {
  const bool sgr = start_code == codes.sgr_mouse;
  std::string rest;
  wtimeout(keys, kReportByteMs);
  for (;;) {
    const std::optional<char> byte = next_report_byte(keys);
    if (!byte) break;
    rest += *byte;
    if (sgr ? sgr_report_ended(rest) : rest.size() == kX10ReportLength) break;
  }
  wtimeout(keys, poll_ms);
  const std::optional<MouseReport> report = sgr ? decode_sgr_report(rest) : decode_x10_report(rest);
  if (!report || !placement.fits) return std::nullopt;
  return mouse_key_on_screen(*report, placement.top, placement.left);
}

}  // namespace term
