#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace test_support {

// Lets this process write no file byte at or beyond `bytes`, as a full disk
// would, whoever runs the tests (root ignores permissions, not this limit).
// A write at or past the limit fails with EFBIG, one across it is cut short.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Otherwise the kernel ends the process at the first refused write.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit before_{};
  void (*previous_handler_)(int) = nullptr;
};

}  // namespace test_support
