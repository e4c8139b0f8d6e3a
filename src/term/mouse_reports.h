#pragma once

#include <optional>
#include <string_view>

#include "term/key.h"

namespace term {

// xterm's button tracking (1000) with its SGR reports (1006): presses and
// releases only. Motion tracking (1002, 1003) is never asked for: with
// button tracking xterm keeps Shift and the mouse for selecting text.
inline constexpr std::string_view kMouseTrackingOn = "\033[?1000h\033[?1006h";
inline constexpr std::string_view kMouseTrackingOff = "\033[?1006l\033[?1000l";

// How a report begins: an SGR one, and the older one of terminals that know
// button tracking but not its SGR form (the Linux console).
inline constexpr std::string_view kSgrReportStart = "\033[<";
inline constexpr std::string_view kX10ReportStart = "\033[M";
// The X10 report's three bytes after its start, each offset by 32.
inline constexpr int kX10ReportLength = 3;

// What the mouse did at a cell of the terminal, counted from 0.
struct MouseReport {
  Key kind;  // keys::click, keys::wheel_up or keys::wheel_down
  int row;
  int col;
  friend bool operator==(const MouseReport&, const MouseReport&) = default;
};

// The rest of an SGR report after its start: "button;column;row" and M for
// a press or m for a release, column and row counted from 1. A press of the
// left button is a click; the wheel, which only presses, turns. Anything
// else is nothing to the program: releases, the middle and right buttons,
// a press with Ctrl or Alt held, and a report that does not parse.
std::optional<MouseReport> decode_sgr_report(std::string_view rest);
// The same for the three bytes of an X10 report.
std::optional<MouseReport> decode_x10_report(std::string_view rest);

// Whether `rest` is a whole SGR report's rest (it ends in M or m) or can no
// longer become one: the reader stops there.
bool sgr_report_ended(std::string_view rest);

// A report moved from the terminal's cells to the screen's, placed at
// (top, left); nothing when it fell outside the 25 x 80 screen.
std::optional<Key> mouse_key_on_screen(const MouseReport& report, int top, int left);

}  // namespace term
