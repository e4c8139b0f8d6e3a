#pragma once

#include <optional>
#include <string>

#include "platform/descriptor.h"

namespace platform {

// The kernel's word (inotify) whenever a file in one folder is written,
// made, removed or renamed. Nothing is polled: the descriptor becomes
// readable when something happened, to be waited on with other input.
class FolderWatch {
 public:
  // Nothing when the kernel gives no watch (no inotify, its limit reached,
  // a folder that cannot be read): the program then works without one.
  static std::optional<FolderWatch> open(const std::string& folder);

  FolderWatch(FolderWatch&&) noexcept = default;
  FolderWatch& operator=(FolderWatch&&) = delete;
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch() = default;

  // Readable while changes wait to be taken.
  int descriptor() const { return descriptor_.get(); }
  // Takes every change the kernel has noted so far, without waiting; true
  // when there was any.
  bool take_changes();

 private:
  explicit FolderWatch(int descriptor) : descriptor_(descriptor) {}
  Descriptor descriptor_;
};

}  // namespace platform
