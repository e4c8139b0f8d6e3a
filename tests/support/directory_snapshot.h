#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "fixtures/temp_dir.h"

namespace test_support {

// Every file under a directory, by its path there, with its bytes (a link
// by where it points): to show that a run changed, added or left behind
// nothing at all.
using DirectorySnapshot = std::map<std::string, fixtures::Bytes>;

inline DirectorySnapshot snapshot_of(const std::string& directory) {
  namespace fs = std::filesystem;
  DirectorySnapshot files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
    const std::string name = fs::relative(entry.path(), directory).string();
    if (entry.is_symlink()) {
      const std::string target = fs::read_symlink(entry.path()).string();
      files[name] = fixtures::Bytes(target.begin(), target.end());
    } else if (entry.is_regular_file()) {
      files[name] = fixtures::read_file(entry.path().string());
    } else {
      files[name] = {};
    }
  }
  return files;
}

}  // namespace test_support
