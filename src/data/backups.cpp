#include "data/backups.h"

#include <filesystem>
#include <system_error>

#include "data/backup_history.h"
#include "platform/directory.h"
#include "platform/durable_copy.h"
#include "platform/paths.h"

namespace data {
namespace {

// A mebibyte copies in a blink; a saved game of 255 characters is some
// 140 KiB.
constexpr std::uintmax_t kLongCopyBytes = std::uintmax_t{1} << 20;

}  // namespace

std::string backup_path(std::string_view game_path) { return platform::with_extension(game_path, ".BAK"); }

platform::Done Backups::refusal_by_name(const std::string& game_path) const {
  if (!enabled_ || backed_up_.contains(game_path)) return {};
  const std::string backup = backup_path(game_path);
  // Its backup would be the file itself, replaced under the open game file.
  if (platform::dos_upper_case(backup) == platform::dos_upper_case(game_path) || is_older_backup_name(game_path)) {
    return platform::Refusal{platform::file_name_of(game_path) + " is a backup; copy it to a .SAV name to change it."};
  }
  // Two games that differ only in the case of their extension share a
  // backup name; the second would replace the first one's backup.
  if (const auto made = backup_of_.find(platform::dos_upper_case(backup)); made != backup_of_.end()) {
    return platform::Refusal{platform::file_name_of(game_path) + " not changed: its backup " +
                             platform::file_name_of(backup) + " holds " + platform::file_name_of(made->second) + "."};
  }
  return {};
}

platform::Done Backups::before_write(const std::string& game_path) {
  if (!enabled_ || backed_up_.contains(game_path)) return {};
  if (platform::Done allowed = refusal_by_name(game_path); !allowed) return allowed;
  const std::string backup = backup_path(game_path);
  if (platform::Done room = make_room_for_backup(game_path); !room) return room;
  if (const platform::Done copied = platform::copy_file_durably(game_path, backup); !copied) {
    return platform::Refusal{"Could not back up " + platform::file_name_of(game_path) + " to " +
                                 platform::file_name_of(backup) + ": " + copied.refusal().message,
                             copied.refusal().error_number};
  }
  backed_up_.insert(game_path);
  backup_of_.emplace(platform::dos_upper_case(backup), game_path);
  return {};
}

bool Backups::copy_takes_a_while(const std::string& game_path) const {
  if (!enabled_ || backed_up_.contains(game_path) || !refusal_by_name(game_path)) return false;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(game_path, unknown);
  return !unknown && size > kLongCopyBytes;
}

}  // namespace data
