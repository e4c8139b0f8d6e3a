/*
 * Runs a program in a forked child with its standard streams redirected, and gives back its exit
 * status, its output and the processor time it used. Output goes to files in a temporary directory
 * and is read after the child has been reaped, so a full pipe cannot stall the child. The parent
 * polls for the child's end so that it can enforce a time limit.
 */
#include "e2e/run_without_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "fixtures/temp_dir.h"

namespace e2e {
namespace {

// For example, 1 s and 500000 µs give 1.5.
double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

Finished run_without_terminal(const std::vector<std::string>& command, const std::string& directory,
                              const std::string& standard_output, const std::string& standard_input) {
  const fixtures::TempDir outputs;
  const std::string out_path = outputs.path() + "out", err_path = outputs.path() + "err";
  const std::string in_path = outputs.path() + "in";
  const std::string out_target = standard_output.empty() ? out_path : standard_output;
  // Made before the fork because both processes open it by name.
  if (!standard_input.empty() && mkfifo(in_path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = standard_input.empty() ? open("/dev/null", O_RDONLY) : open(in_path.c_str(), O_RDONLY);
    const int out = open(out_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before the change of directory, so a relative output path counts from
    // the caller's directory. _exit skips the exit handlers and stdio buffers copied from the test
    // process.
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, and a relative program path counts from `directory` by now.
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (!standard_input.empty()) {
    // As `echo q | program`: the text, then the end of the pipe. A program
    // that ended before reading it is no fault of the writer.
    const auto previous = signal(SIGPIPE, SIG_IGN);
    // Opening a FIFO for writing waits until the child has opened it for reading.
    const int in = open(in_path.c_str(), O_WRONLY);
    if (in >= 0) {
      [[maybe_unused]] const ssize_t written = write(in, standard_input.data(), standard_input.size());
      close(in);
    }
    signal(SIGPIPE, previous);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  rusage usage{};
  bool killed = false;
  for (;;) {
    // wait4 gives the usage of this child alone, not a sum over earlier ones.
    const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) throw std::runtime_error("wait4 failed");
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // The loop goes on after the kill so that the child is still reaped.
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const auto text = [](const std::string& path) {
    const fixtures::Bytes bytes = fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  };
  // A program ended by a signal has no exit status and also gives -1.
  return {WIFEXITED(status) && !killed ? WEXITSTATUS(status) : -1, standard_output.empty() ? text(out_path) : "",
          text(err_path), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

}  // namespace e2e
