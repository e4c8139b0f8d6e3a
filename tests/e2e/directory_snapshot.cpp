/*
 * Walks a directory tree into a map from relative path to contents, so that two walks can be
 * compared with ==.
 */
#include "e2e/directory_snapshot.h"

#include <filesystem>

namespace e2e {

DirectorySnapshot snapshot_of(const std::string& directory) {
  namespace fs = std::filesystem;
  DirectorySnapshot files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
    const std::string name = fs::relative(entry.path(), directory).string();
    // Asked first: is_regular_file follows links and would record the target's bytes.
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

}  // namespace e2e
