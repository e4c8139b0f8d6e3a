#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/backup_history.h"
#include "data/save_layout.h"
#include "fixtures/fixtures.h"

namespace test_support {

// The run each backup number of `game` holds, where the save of run N is
// `run_bytes(N)` (its florins are N), checked byte for byte: -1 for no
// backup, -2 for bytes of no run.
template <typename RunBytes>
std::vector<int> runs_in_backups(const std::string& game, RunBytes run_bytes) {
  std::vector<int> held;
  for (int number = 0; number < data::kept_backups; ++number) {
    const std::string path = data::numbered_backup_path(game, number);
    if (!std::filesystem::is_regular_file(path)) {
      held.push_back(-1);
      continue;
    }
    const fixtures::Bytes bytes = fixtures::read_file(path);
    const int run = bytes[data::save_layout::florins] | (bytes[data::save_layout::florins + 1] << 8);
    held.push_back(bytes == run_bytes(run) ? run : -2);
  }
  return held;
}

}  // namespace test_support
