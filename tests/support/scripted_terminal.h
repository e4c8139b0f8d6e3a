#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "term/terminal.h"

namespace test_support {

// The program asked for a key after the script had none left. Thrown so that
// a test fails at once with the screen it stopped on, instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A letter that stands for a cell attribute in a colour block.
struct ColourLetter {
  char letter;
  std::uint8_t attr;
  friend bool operator==(const ColourLetter&, const ColourLetter&) = default;
  friend void PrintTo(const ColourLetter& entry, std::ostream* out);
};
using Legend = std::vector<ColourLetter>;

// A terminal for tests: keys come from a script, and a test can look at the
// screen each time the program waits for a key. As on the real terminal, a
// presented screen is shown only at the next wait for a key, at flush() or
// when full screen ends. A script the program does
// not read to its end fails the test when the terminal goes, so that a probe
// the program never reached cannot pass unseen.
class ScriptedTerminal : public term::Terminal {
 public:
  struct Beep {
    int hundredths;
    int hz;
    friend bool operator==(const Beep&, const Beep&) = default;
  };
  using Probe = std::function<void(const ScriptedTerminal&)>;

  explicit ScriptedTerminal(bool colour = true) : colour_(colour) {}
  ScriptedTerminal(const ScriptedTerminal&) = delete;
  ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;
  ~ScriptedTerminal() override;

  void type(term::Key key);
  void type(std::initializer_list<term::Key> keys);
  // Each byte of a code page 437 text as a character key.
  void type_text(std::string_view cp437_text);
  // Runs at the next wait for a key, before the next scripted key is taken.
  void probe(Probe check);
  // Runs at every flush, once the screen is shown: what the program shows
  // before it goes to work, and what the work has not yet done.
  void watch_flushes(Probe watch) { flush_watch_ = std::move(watch); }
  // For a test in which the program is meant to end before its script does.
  void leave_rest_unread() { rest_may_stay_unread_ = true; }

  bool has_colour() const override { return colour_; }
  void show_without_colour() override { colour_ = false; }
  void begin_full_screen() override { full_screen_ = true; }
  void end_full_screen() override;
  void present(const term::ScreenImage& image, const term::CursorState& cursor) override;
  void flush() override;
  term::Key read_key() override;
  void sound(int hundredths, int hz) override { beeps_.push_back({hundredths, hz}); }

  // What was last shown.
  const term::ScreenImage& image() const { return image_; }
  const term::CursorState& cursor() const { return cursor_; }
  term::Cell cell(int row, int col) const { return image_[row][col]; }
  // A screen row as UTF-8 text, trailing blanks kept.
  std::string row_text(int row) const;
  // count cells from (row, col) as UTF-8 text.
  std::string text(int row, int col, int count) const;
  // The whole screen, one line per row, for failure messages.
  std::string dump() const;
  // A rectangle of the screen, cut at its edges, as UTF-8 text, each row
  // ended by '\n', to be compared with the block a test writes out row by row.
  std::string text_block(int row, int col, int rows, int cols) const;
  // The same rectangle with each cell's attribute as its letter in the
  // legend, '?' where the legend has none.
  std::string colour_block(int row, int col, int rows, int cols, const Legend& legend) const;

  bool full_screen() const { return full_screen_; }
  const std::vector<Beep>& beeps() const { return beeps_; }
  void clear_beeps() { beeps_.clear(); }
  int waits() const { return waits_; }
  // Screens shown, whether or not the program waited for a key after them.
  int frames() const { return frames_; }
  bool script_done() const { return script_.empty(); }

 private:
  void show_presented();

  bool colour_;
  bool full_screen_ = false;
  term::ScreenImage presented_image_{};
  term::CursorState presented_cursor_{};
  bool presented_since_shown_ = false;
  term::ScreenImage image_{};
  term::CursorState cursor_{};
  int frames_ = 0;
  Probe flush_watch_;
  std::deque<std::variant<term::Key, Probe>> script_;
  std::vector<Beep> beeps_;
  int waits_ = 0;
  bool rest_may_stay_unread_ = false;
};

}  // namespace test_support
