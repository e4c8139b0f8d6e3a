#include "printer/cups_daemon.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "fixtures/temp_dir.h"

namespace {

constexpr const char* cupsd_path = "/usr/sbin/cupsd";

void write_text(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

bool accepts_connections(const std::string& socket_path) {
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(probe);
  return connected;
}

}  // namespace

std::string CupsDaemon::missing_reason() {
  if (::access(cupsd_path, X_OK) != 0) return "cupsd is not installed (Debian package cups-daemon)";
  if (std::system("command -v lpadmin >/dev/null") != 0) return "lpadmin is not installed (Debian package cups-client)";
  return "";
}

CupsDaemon::CupsDaemon() {
  std::string pattern = fixtures::socket_temp_directory() + "/grimholt-cupsd-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory for cupsd");
  directory_ = pattern;
  for (const char* sub : {"spool", "cache", "state", "tmp", "log", "home"}) {
    std::filesystem::create_directory(directory_ + "/" + sub);
  }
  // Every job's data stays in the spool directory as d<job>-001.
  write_text(directory_ + "/cupsd.conf", "Listen " + directory_ +
                                             "/sock\n"
                                             "LogLevel warn\n"
                                             "PreserveJobFiles Yes\n"
                                             "DirtyCleanInterval 0\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                             "    Allow all\n  </Limit>\n</Policy>\n");
  std::string files = "FileDevice Yes\nServerRoot " + directory_ + "\nRequestRoot " + directory_ + "/spool\nCacheDir " +
                      directory_ + "/cache\nStateDir " + directory_ + "/state\nTempDir " + directory_ +
                      "/tmp\nErrorLog " + directory_ + "/log/error_log\nAccessLog " + directory_ +
                      "/log/access_log\nPageLog " + directory_ + "/log/page_log\nPrintcap " + directory_ +
                      "/printcap\n";
  // Run by root, cupsd drops to lp and refuses a system group equal to it.
  if (::getuid() == 0) files += "User lp\nGroup lp\nSystemGroup root\n";
  write_text(directory_ + "/cups-files.conf", files);

  const std::string conf = directory_ + "/cupsd.conf";
  const std::string files_conf = directory_ + "/cups-files.conf";
  const std::string log = directory_ + "/log/cupsd.out";
  pid_ = ::fork();
  if (pid_ == 0) {
    // A group of its own, so that the children it starts for jobs stop with it.
    ::setpgid(0, 0);
    if (std::freopen(log.c_str(), "w", stdout) != nullptr) ::dup2(STDOUT_FILENO, STDERR_FILENO);
    ::execl(cupsd_path, "cupsd", "-f", "-c", conf.c_str(), "-s", files_conf.c_str(), nullptr);
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!accepts_connections(directory_ + "/sock")) {
    if (std::chrono::steady_clock::now() > deadline || ::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      throw std::runtime_error("cupsd did not start; see " + log);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

CupsDaemon::~CupsDaemon() {
  if (pid_ > 0) {
    // A frozen daemon would never see the SIGTERM.
    ::kill(pid_, SIGCONT);
    if (::kill(-pid_, SIGTERM) != 0) ::kill(pid_, SIGTERM);
    // A daemon that does not stop in time must not hang the test run.
    const auto stop_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > stop_deadline) {
        if (::kill(-pid_, SIGKILL) != 0) ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // A child that has not quite ended may still write in the directory.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  std::error_code error;
  while (std::filesystem::remove_all(directory_, error) == static_cast<std::uintmax_t>(-1) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool CupsDaemon::run(const std::string& command_line) const {
  const std::string quiet = " >>" + directory_ + "/log/commands 2>&1";
  // The tools wait for the server without a limit of their own.
  return std::system(("CUPS_SERVER=" + directory_ + "/sock timeout -k 2 20 " + command_line + quiet).c_str()) == 0;
}

void CupsDaemon::add_default_queue(const std::string& name) {
  if (!run("lpadmin -p " + name + " -E -v file:///dev/null -m raw") || !run("lpadmin -d " + name)) {
    throw std::runtime_error("lpadmin could not add the queue " + name);
  }
}

void CupsDaemon::send_signal(int signal_number) const { ::kill(pid_, signal_number); }

bool CupsDaemon::job_data_arriving() const {
  // cupsd receives a request's data into a file named by a number in hex,
  // and files it as d<job>-001 only once it is whole. The requests before
  // the document are far smaller than a mebibyte.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory_ + "/spool", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789abcdef") == std::string::npos &&
        entry.file_size(error) > (1u << 20)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> CupsDaemon::received_jobs(std::size_t count, std::chrono::milliseconds wait) const {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::vector<std::string> files;
  for (;;) {
    files.clear();
    for (const auto& entry : std::filesystem::directory_iterator(directory_ + "/spool")) {
      const std::string file = entry.path().filename().string();
      if (file.starts_with('d')) files.push_back(entry.path().string());
    }
    if (files.size() >= count || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ranges::sort(files);
  std::vector<std::string> jobs;
  for (const std::string& file : files) {
    std::ifstream data(file, std::ios::binary);
    jobs.emplace_back(std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>());
  }
  return jobs;
}

CupsClientSettings::CupsClientSettings(const std::string& server, const std::string& home) {
  if (const char* old_home = std::getenv("HOME")) old_home_ = old_home;
  ::setenv("CUPS_SERVER", server.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  // libcups keeps the server it read first; make it read CUPS_SERVER again.
  cupsSetServer(nullptr);
}

CupsClientSettings::~CupsClientSettings() {
  ::unsetenv("CUPS_SERVER");
  if (old_home_) ::setenv("HOME", old_home_->c_str(), 1);
  cupsSetServer(nullptr);
}
