#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixtures/temp_dir.h"

namespace e2e {

using namespace std::chrono_literals;

// The terminal type the tests run under unless they name their own:
// GRIMHOLT_E2E_TERM, or tmux-256color when that is unset or empty.
std::string default_term();

struct TmuxOptions {
  // The program and its arguments, run without a shell.
  std::vector<std::string> command;
  std::string term = default_term();
  // Empty: the test's own working directory.
  std::string working_directory;
  std::vector<std::pair<std::string, std::string>> environment;
  int cols = 80;
  int rows = 25;
};

struct CursorPosition {
  int row = 0;
  int col = 0;
  friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
};

// One program in a pane of a tmux server of its own, with no user
// configuration; the server is killed and its socket removed when the
// session goes. The pane stays
// after the program ends, so that its last screen and exit status can be read.
class TmuxSession {
 public:
  explicit TmuxSession(const TmuxOptions& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux name: "Enter", "C-Home", "S-F3", "F10", "Escape", "q".
  void send_keys(std::initializer_list<std::string_view> names);
  // Literal text, UTF-8.
  void send_text(std::string_view text);
  // What xterm sends in its SGR mouse mode for a press and release of the
  // left button, or a turn of the wheel, at a cell of the pane (from 0).
  void click(int row, int col);
  void wheel_up(int row, int col);
  void wheel_down(int row, int col);
  // Bytes as they are, in whatever character set the program reads.
  void send_bytes(std::string_view bytes);
  // From now on every byte the program writes is added to the file at path.
  void copy_output_to(const std::string& path);

  // The visible screen, one line per row, trailing blanks kept.
  std::vector<std::string> screen() const;
  std::string row(int row) const;
  // The visible screen with tmux's colour escapes (capture-pane -e).
  std::string styled_capture() const;
  // The scrolled-off history and the visible screen.
  std::string history() const;

  CursorPosition cursor() const;
  bool cursor_visible() const;
  bool alternate_screen() const;
  int pane_pid() const;
  // The program a wrapper shell in the pane runs: the pane process's child.
  std::optional<int> child_pid() const;
  // A tmux format such as "#{pane_width}" for the pane.
  std::string format(std::string_view tmux_format) const;

  void resize(int cols, int rows);

  // Polls every 20 ms; false once the timeout has passed.
  bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) const;
  bool wait_for_text(std::string_view text, std::chrono::milliseconds timeout = 5s) const;
  // The same for a line the program wrote, wherever the pane wrapped it.
  bool wait_for_line(std::string_view text, std::chrono::milliseconds timeout = 5s) const;

  // The whole screen, for failure messages.
  std::string dump() const;

 private:
  std::string tmux(std::vector<std::string> arguments) const;

  // The server's socket lives here, so that nothing of it stays behind.
  fixtures::TempDir socket_directory_{fixtures::TempDir::ForSockets{}};
  std::string socket_ = socket_directory_.path() + "tmux";
  std::string target_ = "grimholt";
};

}  // namespace e2e
