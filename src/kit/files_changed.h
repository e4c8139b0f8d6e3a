#pragma once

#include <functional>
#include <utility>

#include "kit/kit.h"

namespace kit {

// Makes `handler` the kit's files-changed handler for the life of the
// object (a screen that follows the files while it is open), then puts
// back the one before.
class FilesChangedHandler {
 public:
  FilesChangedHandler(Kit& kit, Kit::FilesChanged handler)
      : kit_(kit), before_(kit.files_changed_handler()) {
    kit_.set_files_changed_handler(std::move(handler));
  }
  ~FilesChangedHandler() { kit_.set_files_changed_handler(std::move(before_)); }
  FilesChangedHandler(const FilesChangedHandler&) = delete;
  FilesChangedHandler& operator=(const FilesChangedHandler&) = delete;

 private:
  Kit& kit_;
  Kit::FilesChanged before_;
};

}  // namespace kit
