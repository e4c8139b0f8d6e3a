#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system_calls.h"

namespace test_support {

// The write path's file calls, passed through to the system and written down
// in order, with a fault to inject: one call that fails with an error
// number, or a kill, after which no call reaches the disk any more (a write
// that the kill cuts half-way puts the first half of its bytes in), as when
// the process dies there; what the program then does is lost with it.
class FileCallFaults : public platform::FileSystemCalls {
 public:
  struct Kill {
    std::size_t at_call = 0;
    bool half_way = false;  // a write only: half its bytes go in
  };

  FileCallFaults() = default;
  static FileCallFaults failing(std::size_t at_call, int error_number) {
    FileCallFaults calls;
    calls.failure_ = Failure{at_call, error_number};
    return calls;
  }
  static FileCallFaults killed(Kill kill) {
    FileCallFaults calls;
    calls.kill_ = kill;
    return calls;
  }

  // Every call asked for, in order, by name ("write", "sync_data", "sync_all",
  // "create", "rename", "remove"), those after a kill included.
  const std::vector<std::string>& calls() const { return names_; }
  bool killed_yet() const { return dead_; }

  ssize_t write_at(int descriptor, std::span<const std::uint8_t> bytes, std::uint64_t offset) const override {
    if (const auto stopped = stop("write", bytes.size() / 2 > 0)) {
      if (half_) platform::FileSystemCalls::write_at(descriptor, bytes.first(bytes.size() / 2), offset);
      return *stopped < 0 ? -1 : static_cast<ssize_t>(bytes.size());
    }
    return platform::FileSystemCalls::write_at(descriptor, bytes, offset);
  }
  int sync_data(int descriptor) const override {
    if (const auto stopped = stop("sync_data")) return *stopped;
    return platform::FileSystemCalls::sync_data(descriptor);
  }
  int sync_all(int descriptor) const override {
    if (const auto stopped = stop("sync_all")) return *stopped;
    return platform::FileSystemCalls::sync_all(descriptor);
  }
  int create_at(int directory, const char* name) const override {
    // A dead process makes nothing: the caller sees a failure.
    if (const auto stopped = stop("create")) return dead_ ? (errno = EIO, -1) : *stopped;
    return platform::FileSystemCalls::create_at(directory, name);
  }
  int rename_at(int directory, const char* from, const char* to) const override {
    if (const auto stopped = stop("rename")) return *stopped;
    return platform::FileSystemCalls::rename_at(directory, from, to);
  }
  int remove_at(int directory, const char* name) const override {
    if (const auto stopped = stop("remove")) return *stopped;
    return platform::FileSystemCalls::remove_at(directory, name);
  }

 private:
  struct Failure {
    std::size_t at_call;
    int error_number;
  };

  // Nothing when the call goes to the system; else what it gives back: 0
  // for a call the dead process "made", -1 with errno for the failure.
  std::optional<int> stop(const char* name, bool can_be_halved = false) const {
    const std::size_t index = names_.size();
    names_.emplace_back(name);
    half_ = false;
    if (failure_ && failure_->at_call == index) {
      errno = failure_->error_number;
      return -1;
    }
    if (kill_ && kill_->at_call == index) {
      dead_ = true;
      half_ = kill_->half_way && can_be_halved;
    }
    if (dead_) return 0;
    return std::nullopt;
  }

  std::optional<Failure> failure_;
  std::optional<Kill> kill_;
  mutable std::vector<std::string> names_;
  mutable bool dead_ = false;
  mutable bool half_ = false;
};

}  // namespace test_support
