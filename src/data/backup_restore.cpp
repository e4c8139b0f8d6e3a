#include "data/backup_restore.h"

#include <string>

namespace data {

platform::Outcome<platform::WriteBatch> restore_batch(std::string_view backup_name, std::span<const std::uint8_t> backup,
                                                      std::string_view game_name,
                                                      std::span<const std::uint8_t> current) {
  if (backup.size() != current.size()) {
    return platform::Refusal{std::string(backup_name) + " holds " + std::to_string(backup.size()) + " bytes, " +
                             std::string(game_name) + " " + std::to_string(current.size()) +
                             "; the editor never changes a file's length: copy the backup over it by hand."};
  }
  platform::WriteBatch batch;
  batch.add(0, backup);
  // Over the save as it was read, or not at all.
  batch.expect(0, current);
  return batch;
}

}  // namespace data
