#include "data/backup_restore.h"

#include <algorithm>
#include <string>

#include "data/save_layout.h"

namespace data {

platform::Done same_length(std::string_view backup_name, std::uint64_t backup_size, std::string_view game_name,
                           std::uint64_t game_size) {
  if (backup_size == game_size) return {};
  return platform::Refusal{std::string(backup_name) + " holds " + std::to_string(backup_size) + " bytes, " +
                           std::string(game_name) + " " + std::to_string(game_size) +
                           "; the editor never changes a file's length: copy the backup over it by hand."};
}

platform::Outcome<platform::WriteBatch> restore_batch(std::string_view backup_name, std::span<const std::uint8_t> backup,
                                                      std::string_view game_name,
                                                      std::span<const std::uint8_t> current) {
  if (platform::Done same = same_length(backup_name, backup.size(), game_name, current.size()); !same) {
    return same.refusal();
  }
  // The editor writes a saved game's header and records only (what a
  // journal may name): whatever else differs is left for a copy by hand.
  const std::size_t layout_end = static_cast<std::size_t>(std::min<std::uint64_t>(
      backup.size(), save_layout::length_for_records(backup[save_layout::character_count])));
  if (backup[save_layout::character_count] != current[save_layout::character_count] ||
      !std::equal(backup.begin() + static_cast<std::ptrdiff_t>(layout_end), backup.end(),
                  current.begin() + static_cast<std::ptrdiff_t>(layout_end))) {
    return platform::Refusal{std::string(backup_name) + " differs from " + std::string(game_name) +
                             " in its character count or after its records; copy the backup over it by hand."};
  }
  platform::WriteBatch batch;
  batch.add(0, backup.first(layout_end));
  // Over the save as it was read, or not at all.
  batch.expect(0, current);
  return batch;
}

}  // namespace data
