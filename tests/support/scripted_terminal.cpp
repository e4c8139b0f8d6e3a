/*
 * Plays a queue of keys and probes to the program and keeps two copies of the screen: the one last
 * presented and the one last shown. read_key() drives it, first bringing the shown copy up to
 * date, then running queued probes until it meets a key to return. The text and colour readers
 * look at the shown copy alone, so a probe sees what a player would.
 */
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/cp437.h"

namespace test_support {

void PrintTo(const ColourLetter& entry, std::ostream* out) {
  *out << '\'' << entry.letter << "' for 0x" << std::hex << static_cast<int>(entry.attr) << std::dec;
}

ScriptedTerminal::~ScriptedTerminal() {
  // A script of two keys and one probe left over is reported as 2 keys and 1 probes.
  if (script_.empty() || rest_may_stay_unread_) return;
  const auto probes = std::count_if(script_.begin(), script_.end(), [](const auto& step) {
    return std::holds_alternative<Probe>(step);
  });
  ADD_FAILURE() << "the program ended with " << script_.size() - static_cast<std::size_t>(probes) << " keys and "
                << probes << " probes of the script unread; last screen:\n"
                << dump();
}

void ScriptedTerminal::type(term::Key key) { script_.emplace_back(key); }

void ScriptedTerminal::type(std::initializer_list<term::Key> keys) {
  for (term::Key key : keys) type(key);
}

void ScriptedTerminal::type_text(std::string_view cp437_text) {
  for (char c : cp437_text) type(term::Key::character(static_cast<std::uint8_t>(c)));
}

void ScriptedTerminal::probe(Probe check) { script_.emplace_back(std::move(check)); }

void ScriptedTerminal::end_full_screen() {
  show_presented();
  full_screen_ = false;
}

void ScriptedTerminal::present(const term::ScreenImage& image, const term::CursorState& cursor) {
  presented_image_ = image;
  presented_cursor_ = cursor;
  presented_since_shown_ = true;
}

// The watch runs even when nothing new was presented since the last showing.
void ScriptedTerminal::flush() {
  show_presented();
  if (flush_watch_) flush_watch_(*this);
}

// Two presents before one wait count as one frame, and a flush followed by a wait does not count
// the same screen twice.
void ScriptedTerminal::show_presented() {
  if (!presented_since_shown_) return;
  image_ = presented_image_;
  cursor_ = presented_cursor_;
  presented_since_shown_ = false;
  ++frames_;
}

term::Key ScriptedTerminal::read_key() {
  show_presented();
  ++waits_;
  while (!script_.empty()) {
    // Taken off the queue before it runs, so a probe that is the last step already finds
    // script_done() true.
    auto step = std::move(script_.front());
    script_.pop_front();
    if (auto* key = std::get_if<term::Key>(&step)) return *key;
    std::get<Probe>(step)(*this);
  }
  // Probes queued after the last key have run by now.
  throw ScriptExhausted("the program waited for a key after the script ran out; screen:\n" + dump());
}

// Columns past the right edge are dropped, but `row` is not checked here. One cell can become
// several UTF-8 bytes, so the result's size is no column count.
std::string ScriptedTerminal::text(int row, int col, int count) const {
  std::string cp437;
  for (int c = col; c < col + count && c < term::screen_cols; ++c) cp437 += static_cast<char>(image_[row][c].ch);
  return platform::cp437_to_utf8(cp437);
}

std::string ScriptedTerminal::row_text(int row) const { return text(row, 0, term::screen_cols); }

std::string ScriptedTerminal::dump() const {
  std::string out;
  for (int row = 0; row < term::screen_rows; ++row) out += row_text(row) + "\n";
  return out;
}

std::string ScriptedTerminal::text_block(int row, int col, int rows, int cols) const {
  std::string block;
  for (int r = row; r < row + rows && r < term::screen_rows; ++r) block += text(r, col, cols) + "\n";
  return block;
}

std::string ScriptedTerminal::colour_block(int row, int col, int rows, int cols, const Legend& legend) const {
  std::string block;
  for (int r = row; r < row + rows && r < term::screen_rows; ++r) {
    for (int c = col; c < col + cols && c < term::screen_cols; ++c) {
      // The first entry with the attribute wins.
      const auto known = std::find_if(legend.begin(), legend.end(),
                                      [&](const ColourLetter& entry) { return entry.attr == image_[r][c].attr; });
      block += known == legend.end() ? '?' : known->letter;
    }
    block += '\n';
  }
  return block;
}

}  // namespace test_support
