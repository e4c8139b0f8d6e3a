/*
 * Runs a program on two pseudo-terminals, one for its screen and one for its keys, and collects
 * what it writes and how it ends. The constructor prepares both terminals and then forks; type
 * feeds the keys, and the waiting methods drain the screen into one growing buffer while they
 * poll. The process id and the keys' descriptor go back to -1 once given up, which tells the
 * destructor what is left to clean up.
 */
#include "e2e/split_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

SplitTerminal::SplitTerminal(const std::vector<std::string>& command, const std::string& directory,
                             const std::string& term) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int keys_terminal = -1;
  if (openpty(&screen_controller_, &screen_terminal_, nullptr, nullptr, &size) != 0 ||
      openpty(&keys_controller_, &keys_terminal, nullptr, nullptr, nullptr) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // Raw mode hands each byte on at once and unchanged, where the default would hold input back
  // until a newline. It is set before the fork so that the program never sees the other modes.
  termios raw_keys{};
  tcgetattr(keys_terminal, &raw_keys);
  cfmakeraw(&raw_keys);
  tcsetattr(keys_terminal, TCSANOW, &raw_keys);
  tcgetattr(screen_terminal_, &modes_before_);
  // read_screen reads until nothing is left; on a blocking descriptor its last read would hang.
  fcntl(screen_controller_, F_SETFL, fcntl(screen_controller_, F_GETFL) | O_NONBLOCK);
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    // A session of its own has no controlling terminal, and these
    // descriptors, opened before, do not become one.
    setsid();
    dup2(keys_terminal, STDIN_FILENO);
    dup2(screen_terminal_, STDOUT_FILENO);
    dup2(screen_terminal_, STDERR_FILENO);
    // The child must drop its copy of the keys' controller too: while one stays open, end_keys in
    // the parent would not end the input.
    for (const int descriptor : {keys_terminal, screen_terminal_, keys_controller_, screen_controller_}) {
      close(descriptor);
    }
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv("TERM", term.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> argv;
    // execv searches no PATH, so the first argument has to be a path, and a relative one counts
    // from the new directory.
    for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(keys_terminal);
}

SplitTerminal::~SplitTerminal() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  for (const int descriptor : {screen_controller_, screen_terminal_, keys_controller_}) {
    if (descriptor >= 0) close(descriptor);
  }
}

// A write may take part of the bytes, so the rest is offered again. After end_keys the descriptor
// is -1 and typing throws.
void SplitTerminal::type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(keys_controller_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw std::runtime_error("the keys' terminal took no key");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void SplitTerminal::read_screen(std::chrono::milliseconds wait) {
  pollfd screen{screen_controller_, POLLIN, 0};
  if (poll(&screen, 1, static_cast<int>(wait.count())) <= 0) return;
  char chunk[4096];
  for (ssize_t got; (got = read(screen_controller_, chunk, sizeof chunk)) > 0;) {
    output_.append(chunk, static_cast<std::size_t>(got));
  }
}

// Searches everything since the start, escape sequences included, so text that was shown earlier
// matches at once.
bool SplitTerminal::wait_for_output(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (output_.find(text) == std::string::npos) {
    if (Clock::now() >= deadline) return false;
    read_screen(20ms);
  }
  return true;
}

void SplitTerminal::end_keys() {
  close(keys_controller_);
  keys_controller_ = -1;
}

Ended SplitTerminal::wait_for_end(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  int status = 0;
  rusage usage{};
  for (;;) {
    // The screen is read meanwhile, so that a full one never blocks the program.
    read_screen(20ms);
    const pid_t ended = wait4(child_, &status, WNOHANG, &usage);
    if (ended == child_) break;
    // Out of time: the killed program is still waited for, which collects its processor time and
    // leaves no zombie.
    if (Clock::now() >= deadline) {
      kill(child_, SIGKILL);
      wait4(child_, &status, 0, &usage);
      child_ = -1;
      return {-1, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    }
  }
  // The process is reaped and its number may be reused, so the destructor must not signal it.
  child_ = -1;
  // Picks up what the program wrote between the last read and its end.
  read_screen(0ms);
  // A program ended by a signal also reports -1, as it has no exit status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Works after the program has ended as well, because this object keeps the terminal side open.
termios SplitTerminal::screen_modes() const {
  termios modes{};
  tcgetattr(screen_terminal_, &modes);
  return modes;
}

}  // namespace e2e
