#pragma once

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

namespace test_support {

// Makes `file` one this process may read but not write, as it is for a user
// without write permission, until the end of the scope: mode 0444, and for
// root, whom modes do not stop, the checks of file access made as nobody
// (setfsuid, this thread only), the `folders` on the way opened to all.
class NotWritable {
 public:
  NotWritable(const std::string& file, std::initializer_list<std::string> folders) : file_(file) {
    ::chmod(file.c_str(), 0444);
    if (::geteuid() != 0) return;
    for (const std::string& folder : folders) ::chmod(folder.c_str(), 0755);
    previous_fsuid_ = ::setfsuid(kNobody);
  }
  ~NotWritable() {
    if (previous_fsuid_ >= 0) ::setfsuid(static_cast<uid_t>(previous_fsuid_));
    ::chmod(file_.c_str(), 0644);
  }
  NotWritable(const NotWritable&) = delete;
  NotWritable& operator=(const NotWritable&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  std::string file_;
  int previous_fsuid_ = -1;
};

}  // namespace test_support
