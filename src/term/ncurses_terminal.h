#pragma once

#include <optional>

#include "term/attribute_mapping.h"
#include "term/key_decoding.h"
#include "term/screen_placement.h"
#include "term/terminal.h"
#include "term/termination_signals.h"

struct screen;  // ncurses' SCREEN, kept out of this header with its macros

namespace term {

// The user's terminal through ncursesw. Making one only reads the terminfo
// entry (for has_colour()); the terminal is taken over by
// begin_full_screen() and given back as it was by end_full_screen() or
// destruction. While full screen, SIGTERM and SIGHUP make read_key() give
// the terminal back and throw TerminationRequested.
class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  bool has_colour() const override { return caps_.kind != DisplayKind::monochrome; }
  void begin_full_screen() override;
  void end_full_screen() override;
  void present(const ScreenImage& image, const CursorState& cursor) override;
  // Keys typed while the terminal is too small for the screen are dropped:
  // the user cannot see what they would act on.
  Key read_key() override;
  // A terminal bell has neither pitch nor length.
  void sound(int hundredths, int hz) override;

 private:
  void start_curses();
  void draw();
  void draw_cells(const Placement& placement);
  void draw_cursor(const Placement& placement);
  void draw_size_notice(int lines, int cols);

  DisplayCaps caps_;
  ::screen* curses_screen_ = nullptr;
  bool full_screen_ = false;
  KeyCodes key_codes_;
  ScreenImage image_{};
  CursorState cursor_{CursorShape::hidden, 0, 0};
  std::optional<Placement> drawn_placement_;
  std::optional<TerminationSignals> signals_;
};

}  // namespace term
