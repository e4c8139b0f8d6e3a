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
  if (!shown_now_checks_.empty()) {
    ADD_FAILURE() << shown_now_checks_.size() << " checks for a screen shown while the program works never ran";
  }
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

void ScriptedTerminal::present(const term::ScreenImage& image, const term::CursorState& cursor) {
  image_ = image;
  cursor_ = cursor;
}

void ScriptedTerminal::show_now() {
  ++shown_now_;
  if (shown_now_checks_.empty()) return;
  const Probe check = std::move(shown_now_checks_.front());
  shown_now_checks_.pop_front();
  check(*this);
}

term::Key ScriptedTerminal::read_key() {
  ++waits_;
  while (!script_.empty()) {
    auto step = std::move(script_.front());
    script_.pop_front();
    if (auto* key = std::get_if<term::Key>(&step)) return *key;
    std::get<Probe>(step)(*this);
  }
  throw ScriptExhausted("the program waited for a key after the script ran out; screen:\n" + dump());
}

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
      const auto known = std::find_if(legend.begin(), legend.end(),
                                      [&](const ColourLetter& entry) { return entry.attr == image_[r][c].attr; });
      block += known == legend.end() ? '?' : known->letter;
    }
    block += '\n';
  }
  return block;
}

}  // namespace test_support
