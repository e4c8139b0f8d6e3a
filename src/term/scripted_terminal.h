#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "term/terminal.h"

namespace term {

// The program asked for a key after the script had none left. Thrown so that
// a test fails at once with the screen it stopped on, instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A terminal for tests: keys come from a script, and a test can look at the
// screen each time the program waits for a key.
class ScriptedTerminal : public Terminal {
 public:
  struct Beep {
    int hundredths;
    int hz;
    friend bool operator==(const Beep&, const Beep&) = default;
  };
  using Probe = std::function<void(const ScriptedTerminal&)>;

  explicit ScriptedTerminal(bool colour = true) : colour_(colour) {}

  void type(Key key);
  void type(std::initializer_list<Key> keys);
  // Each byte of a code page 437 text as a character key.
  void type_text(std::string_view cp437_text);
  // Runs at the next wait for a key, before the next scripted key is taken.
  void probe(Probe check);

  bool has_colour() const override { return colour_; }
  void begin_full_screen() override { full_screen_ = true; }
  void end_full_screen() override { full_screen_ = false; }
  void present(const ScreenImage& image, const CursorState& cursor) override;
  Key read_key() override;
  void sound(int hundredths, int hz) override { beeps_.push_back({hundredths, hz}); }

  // What was last presented.
  const ScreenImage& image() const { return image_; }
  const CursorState& cursor() const { return cursor_; }
  Cell cell(int row, int col) const { return image_[row][col]; }
  // A screen row as UTF-8 text, trailing blanks kept.
  std::string row_text(int row) const;
  // count cells from (row, col) as UTF-8 text.
  std::string text(int row, int col, int count) const;
  // The whole screen, one line per row, for failure messages.
  std::string dump() const;

  bool full_screen() const { return full_screen_; }
  const std::vector<Beep>& beeps() const { return beeps_; }
  void clear_beeps() { beeps_.clear(); }
  int waits() const { return waits_; }
  bool script_done() const { return script_.empty(); }

 private:
  bool colour_;
  bool full_screen_ = false;
  ScreenImage image_{};
  CursorState cursor_{};
  std::deque<std::variant<Key, Probe>> script_;
  std::vector<Beep> beeps_;
  int waits_ = 0;
};

}  // namespace term
