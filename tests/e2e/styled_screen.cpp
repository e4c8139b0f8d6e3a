/*
 * Turns a terminal capture with escape sequences into rows of cells, each a glyph with its look.
 * The constructor walks the bytes once, carrying the current look and the line-drawing mode along:
 * SGR sequences change the look, other CSI sequences are skipped, and characters become cells of
 * the last row. cell() then reads that grid, and describe() puts a look into words.
 */
#include "e2e/styled_screen.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace e2e {
namespace {

// An empty part counts as 0, so the bare ESC[m gives {0}, a reset, and "1;;31" gives {1, 0, 31}.
// Colons split like semicolons: "38:5:208" and "38;5;208" come out the same.
std::vector<int> sgr_parameters(std::string_view text) {
  std::vector<int> parameters;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(";:", start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
    parameters.push_back(part.empty() ? 0 : std::atoi(std::string(part).c_str()));
    if (end == std::string_view::npos) return parameters;
    start = end + 1;
  }
}

// Works from left to right on the look in force, so {0, 1, 31} clears it and then sets bold and
// foreground 1. Unknown numbers leave it unchanged.
void apply_sgr(const std::vector<int>& parameters, CellLook& look) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const int p = parameters[i];
    if (p == 0)
      look = {};
    else if (p == 1)
      look.bold = true;
    else if (p == 4)
      look.underline = true;
    else if (p == 7)
      look.reverse = true;
    else if (p == 22)
      look.bold = false;
    else if (p == 24)
      look.underline = false;
    else if (p == 27)
      look.reverse = false;
    else if (p >= 30 && p <= 37)
      look.foreground = p - 30;
    else if (p >= 40 && p <= 47)
      look.background = p - 40;
    else if (p >= 90 && p <= 97)
      look.foreground = p - 90 + 8;
    else if (p >= 100 && p <= 107)
      look.background = p - 100 + 8;
    else if (p == 39)
      look.foreground = CellLook::default_colour;
    else if (p == 49)
      look.background = CellLook::default_colour;
    else if ((p == 38 || p == 48) && i + 2 < parameters.size() && parameters[i + 1] == 5) {
      (p == 38 ? look.foreground : look.background) = parameters[i + 2];
      // Steps over the operands; otherwise the 4 in 38;5;4 would also switch on underline.
      i += 2;
    } else if ((p == 38 || p == 48) && i + 4 < parameters.size() && parameters[i + 1] == 2) {
      (p == 38 ? look.foreground : look.background) =
          CellLook::rgb(parameters[i + 2] << 16 | parameters[i + 3] << 8 | parameters[i + 4]);
      i += 4;
    }
  }
}

// Judged by the lead byte alone: 0xE2, which starts "░", gives 3. A stray continuation byte counts
// as 1, so the constructor's loop still moves forward.
std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// What tmux shows for a character of the VT100 line-drawing set, which
// capture-pane -e writes between SO and SI.
std::string line_drawing_glyph(char vt100) {
  switch (vt100) {
    case 'j': return "┘";
    case 'k': return "┐";
    case 'l': return "┌";
    case 'm': return "└";
    case 'n': return "┼";
    case 'q': return "─";
    case 't': return "├";
    case 'u': return "┤";
    case 'v': return "┴";
    case 'w': return "┬";
    case 'x': return "│";
    case 'a': return "▒";
    case '0': return "▮";
    default: return std::string(1, vt100);
  }
}

constexpr char kShiftOut = '\x0E', kShiftIn = '\x0F';

}  // namespace

StyledScreen::StyledScreen(std::string_view capture) {
  CellLook look;
  bool line_drawing = false;
  rows_.emplace_back();
  std::size_t pos = 0;
  while (pos < capture.size()) {
    const char c = capture[pos];
    if (c == '\n') {
      rows_.emplace_back();
      ++pos;
    } else if (c == '\033' && pos + 1 < capture.size() && capture[pos + 1] == '[') {
      // The search starts after the '[', which is itself in the set of final bytes.
      const std::size_t final =
          capture.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", pos + 2);
      // A sequence cut off by the end of the capture ends the parsing; the rows read so far stay.
      if (final == std::string_view::npos) break;
      if (capture[final] == 'm') apply_sgr(sgr_parameters(capture.substr(pos + 2, final - pos - 2)), look);
      pos = final + 1;
    } else if (c == kShiftOut || c == kShiftIn) {
      line_drawing = c == kShiftOut;
      ++pos;
    } else if (line_drawing && static_cast<unsigned char>(c) < 0x80) {
      rows_.back().push_back({line_drawing_glyph(c), look});
      ++pos;
    } else {
      const std::size_t length = utf8_length(static_cast<unsigned char>(c));
      rows_.back().push_back({std::string(capture.substr(pos, length)), look});
      pos += length;
    }
  }
  // A newline at the end of the capture has opened one row too many. Only that one goes, so
  // earlier blank lines keep their row numbers, and an empty capture has no rows.
  if (rows_.back().empty()) rows_.pop_back();
}

StyledCell StyledScreen::cell(int row, int col) const {
  // The row is tested first, since its length can be looked up only once it is known to exist;
  // rows differ in length.
  if (row < 0 || row >= rows() || col < 0 || col >= static_cast<int>(rows_[static_cast<std::size_t>(row)].size())) {
    return {" ", {}};
  }
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

namespace {

std::string colour_name(int colour) {
  if ((colour & CellLook::direct_colour) == 0) return std::to_string(colour);
  std::ostringstream out;
  out << '#' << std::hex << std::setw(6) << std::setfill('0') << (colour & 0xFFFFFF);
  return out.str();
}

}  // namespace

std::string describe(const CellLook& look) {
  std::ostringstream out;
  out << "fg " << colour_name(look.foreground) << " bg " << colour_name(look.background) << (look.bold ? " bold" : "")
      << (look.reverse ? " reverse" : "") << (look.underline ? " underline" : "");
  return out.str();
}

}  // namespace e2e
