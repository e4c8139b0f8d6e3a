/*
 * Drives a program in a tmux pane by running the tmux client anew for each request. The
 * constructor starts the server and session; after that nearly every method builds a tmux command
 * line and hands it to tmux(), which adds the socket arguments and throws when the client fails.
 * Beneath it, run() forks, executes and collects the output. Nothing read from the pane is cached,
 * so the wait methods simply repeat a capture until it shows what they look for.
 */
#include "e2e/tmux_session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

struct CommandResult {
  // Stays -1 unless the program exited by itself, so death by a signal also counts as failure.
  int status = -1;
  std::string output;
};

// Runs a program without a shell and collects what it writes to standard
// output; its error output goes along, for the failure message.
CommandResult run(const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // tmux passes UTF-8 through only when its own locale is a UTF-8 one.
    setenv("LC_ALL", "C.UTF-8", 1);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; 127 is the shell's status for a command not found. _exit
    // skips the exit handlers and stdio buffers copied from the parent by fork.
    _exit(127);
  }
  // The parent must give up its write end, or read would never report end of file and the loop
  // below would not end.
  close(pipe_ends[1]);
  CommandResult result;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  // Reaps the child, trying again when a signal interrupts the wait.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // Blank lines are kept, so an index is a row number: "a\n\nb\n" gives "a", "" and "b", with
  // nothing after the last newline.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::string default_term() {
  const char* term = std::getenv("GRIMHOLT_E2E_TERM");
  return term != nullptr && *term != '\0' ? term : "tmux-256color";
}

TmuxSession::TmuxSession(const TmuxOptions& options) {
  // One client call carries three commands, parted by ";" arguments. remain-on-exit is set before
  // the session exists, so even a program that ends at once leaves its pane to be read.
  std::vector<std::string> arguments = {"start-server",
                                        ";",
                                        "set-option",
                                        "-g",
                                        "remain-on-exit",
                                        "on",
                                        ";",
                                        "new-session",
                                        "-d",
                                        "-s",
                                        target_,
                                        "-x",
                                        std::to_string(options.cols),
                                        "-y",
                                        std::to_string(options.rows)};
  if (!options.working_directory.empty()) {
    arguments.push_back("-c");
    arguments.push_back(options.working_directory);
  }
  // env sets TERM after tmux has set its own for the pane. COLORTERM, which
  // the terminal the tests run in may have set, is the test's to give.
  arguments.push_back("env");
  arguments.push_back("-u");
  arguments.push_back("COLORTERM");
  arguments.push_back("TERM=" + options.term);
  arguments.push_back("LC_ALL=C.UTF-8");
  // These follow TERM and LC_ALL, so a test's entry of the same name wins. The first word without
  // "=" is what env runs.
  for (const auto& [name, value] : options.environment) arguments.push_back(name + "=" + value);
  arguments.insert(arguments.end(), options.command.begin(), options.command.end());
  tmux(arguments);
}

// Calls run() directly and ignores the status: tmux() would throw when the server is already gone,
// and an exception leaving a destructor ends the test program.
TmuxSession::~TmuxSession() { run({"tmux", "-S", socket_, "kill-server"}); }

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-u", "-S", socket_, "-f", "/dev/null"});
  CommandResult result = run(arguments);
  // Six arguments were put in front, so index 6 is the tmux command itself, such as "send-keys".
  if (result.status != 0) throw std::runtime_error("tmux " + arguments[6] + " failed: " + result.output);
  return result.output;
}

void TmuxSession::send_keys(std::initializer_list<std::string_view> names) {
  std::vector<std::string> arguments = {"send-keys", "-t", target_};
  for (std::string_view name : names) arguments.emplace_back(name);
  tmux(arguments);
}

// With -l, "Enter" is typed as five letters and not pressed as a key.
void TmuxSession::send_text(std::string_view text) { tmux({"send-keys", "-t", target_, "-l", std::string(text)}); }

namespace {

std::string sgr_mouse_report(int button, int row, int col, char end) {
  // The report gives the column first and counts from 1: row 4, column 9 with button 0 becomes ESC
  // [<0;10;5M, and a final m marks the release.
  return "\033[<" + std::to_string(button) + ";" + std::to_string(col + 1) + ";" + std::to_string(row + 1) + end;
}

}  // namespace

void TmuxSession::click(int row, int col) {
  send_text(sgr_mouse_report(0, row, col, 'M') + sgr_mouse_report(0, row, col, 'm'));
}

void TmuxSession::wheel_up(int row, int col) { send_text(sgr_mouse_report(64, row, col, 'M')); }

void TmuxSession::wheel_down(int row, int col) { send_text(sgr_mouse_report(65, row, col, 'M')); }

void TmuxSession::send_bytes(std::string_view bytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", target_, "-H"};
  for (const char byte : bytes) {
    char hex[3];
    // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed and print
    // as "ff".
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
    arguments.emplace_back(hex);
  }
  tmux(arguments);
}

void TmuxSession::copy_output_to(const std::string& path) {
  // A shell runs this command, so the path must not contain a single quote.
  tmux({"pipe-pane", "-O", "-t", target_, "cat >> '" + path + "'"});
}

std::vector<std::string> TmuxSession::screen() const {
  return split_lines(tmux({"capture-pane", "-p", "-N", "-t", target_}));
}

std::string TmuxSession::row(int row) const {
  const auto lines = screen();
  // Each call captures afresh, so two calls may see different screens. A row outside the screen
  // gives an empty string.
  return row >= 0 && row < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row)] : std::string();
}

std::string TmuxSession::styled_capture() const { return tmux({"capture-pane", "-p", "-e", "-N", "-t", target_}); }

std::string TmuxSession::history() const { return tmux({"capture-pane", "-p", "-S", "-", "-t", target_}); }

std::string TmuxSession::format(std::string_view tmux_format) const {
  return trimmed(tmux({"display-message", "-p", "-t", target_, std::string(tmux_format)}));
}

CursorPosition TmuxSession::cursor() const {
  std::istringstream values(format("#{cursor_y} #{cursor_x}"));
  CursorPosition position;
  values >> position.row >> position.col;
  return position;
}

bool TmuxSession::cursor_visible() const { return format("#{cursor_flag}") == "1"; }

bool TmuxSession::alternate_screen() const { return format("#{alternate_on}") == "1"; }

int TmuxSession::pane_pid() const { return std::stoi(format("#{pane_pid}")); }

std::optional<int> TmuxSession::child_pid() const {
  const CommandResult children = run({"pgrep", "-P", std::to_string(pane_pid())});
  // pgrep exits with 1 when nothing matches. With several children, stoi stops at the first
  // newline and so takes the first one listed.
  if (children.status != 0 || children.output.empty()) return std::nullopt;
  return std::stoi(children.output);
}

void TmuxSession::resize(int cols, int rows) {
  tmux({"resize-window", "-t", target_, "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

bool TmuxSession::wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Tested before the deadline, so the condition is tried at least once even with a timeout of
    // zero.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
}

bool TmuxSession::wait_for_text(std::string_view text, std::chrono::milliseconds timeout) const {
  return wait_until(
      [&] {
        for (const auto& line : screen()) {
          if (line.find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

bool TmuxSession::wait_for_line(std::string_view text, std::chrono::milliseconds timeout) const {
  return wait_until(
      [&] {
        // -J joins wrapped rows, so text broken at column 80 is still found in one piece.
        for (const auto& line : split_lines(tmux({"capture-pane", "-p", "-J", "-t", target_}))) {
          if (line.find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

std::string TmuxSession::dump() const {
  std::string out;
  for (const auto& line : screen()) out += line + "\n";
  return out;
}

}  // namespace e2e
