#include "e2e/run_without_terminal.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "fixtures/temp_dir.h"

namespace e2e {

Finished run_without_terminal(const std::vector<std::string>& command, const std::string& directory,
                              const std::string& standard_output) {
  const fixtures::TempDir outputs;
  const std::string out_path = outputs.path() + "out", err_path = outputs.path() + "err";
  const std::string out_target = standard_output.empty() ? out_path : standard_output;
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const auto text = [](const std::string& path) {
    const fixtures::Bytes bytes = fixtures::read_file(path);
    return std::string(bytes.begin(), bytes.end());
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, standard_output.empty() ? text(out_path) : "",
          text(err_path)};
}

}  // namespace e2e
