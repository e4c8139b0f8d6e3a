#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

struct Ended {
  // -1 when the program did not end in time and was killed.
  int status = -1;
  // User and system time of the program.
  double cpu_seconds = 0;
};

// A program whose standard output and error are one pseudo-terminal (80 x 25,
// the screen) and whose standard input is another (raw, the keys), neither
// of them its controlling terminal: so a test can end or break the keys
// alone, with no hang-up signal sent, and still read what the program
// wrote and the modes it left its screen in. The program is killed if it
// still runs when the object goes.
class SplitTerminal {
 public:
  SplitTerminal(const std::vector<std::string>& command, const std::string& directory, const std::string& term);
  ~SplitTerminal();
  SplitTerminal(const SplitTerminal&) = delete;
  SplitTerminal& operator=(const SplitTerminal&) = delete;

  void type(std::string_view bytes);
  // Everything written to the screen so far, read as it comes; polls.
  bool wait_for_output(std::string_view text, std::chrono::milliseconds timeout = 5s);
  const std::string& output() const { return output_; }
  // Closes the keys' side: the program's next read finds its input at an end.
  void end_keys();
  Ended wait_for_end(std::chrono::milliseconds timeout = 5s);
  // The modes of the screen's terminal as they are now, and as they were
  // before the program started.
  termios screen_modes() const;
  const termios& modes_before() const { return modes_before_; }

 private:
  void read_screen(std::chrono::milliseconds wait);

  int screen_controller_ = -1;
  int screen_terminal_ = -1;
  int keys_controller_ = -1;
  pid_t child_ = -1;
  termios modes_before_{};
  std::string output_;
};

}  // namespace e2e
