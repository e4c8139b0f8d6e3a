#pragma once

#include "term/terminal.h"

namespace term {

// Has `terminal` wait on `watch` (none: on nothing more) for the life of
// the object.
class FolderWatchUse {
 public:
  FolderWatchUse(Terminal& terminal, platform::FolderWatch* watch) : terminal_(terminal) {
    terminal_.set_folder_watch(watch);
  }
  ~FolderWatchUse() { terminal_.set_folder_watch(nullptr); }
  FolderWatchUse(const FolderWatchUse&) = delete;
  FolderWatchUse& operator=(const FolderWatchUse&) = delete;

 private:
  Terminal& terminal_;
};

}  // namespace term
