#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A throwaway cupsd, a child of the test, with its configuration, spool and
// Unix socket in a temporary directory of its own. The test process's
// CUPS_SERVER points at it and HOME at the directory, so nothing of the
// machine's own printers takes part. Stopped and removed at the end.
class CupsDaemon {
 public:
  // Why the daemon cannot run here, or empty when it can.
  static std::string missing_reason();

  CupsDaemon();
  ~CupsDaemon();
  CupsDaemon(const CupsDaemon&) = delete;
  CupsDaemon& operator=(const CupsDaemon&) = delete;

  const std::string& directory() const { return directory_; }

  // A raw queue that keeps the data of every job it receives, made the
  // default destination.
  void add_default_queue(const std::string& name);
  // Runs a CUPS command line tool against the daemon; false when it failed.
  bool run(const std::string& command_line) const;

  // SIGKILL ends the daemon at once, SIGSTOP freezes it, SIGCONT thaws it.
  void send_signal(int signal_number) const;
  // Whether the data of a job is on its way: some has arrived, not all.
  bool job_data_arriving() const;

  // The data of every job received so far, in job order, once `count` jobs
  // have arrived or the wait ends.
  std::vector<std::string> received_jobs(std::size_t count,
                                         std::chrono::milliseconds wait = std::chrono::seconds(5)) const;

 private:
  std::string directory_;
  pid_t pid_ = -1;
};

// The test process's CUPS client settings, pointed at `server` and put back
// at the end.
class CupsClientSettings {
 public:
  CupsClientSettings(const std::string& server, const std::string& home);
  ~CupsClientSettings();
  CupsClientSettings(const CupsClientSettings&) = delete;
  CupsClientSettings& operator=(const CupsClientSettings&) = delete;

 private:
  std::optional<std::string> old_home_;
};
