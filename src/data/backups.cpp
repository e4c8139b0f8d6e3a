#include "data/backups.h"

#include "platform/directory.h"
#include "platform/durable_copy.h"
#include "platform/paths.h"

namespace data {

std::string backup_path(std::string_view game_path) { return platform::with_extension(game_path, ".BAK"); }

std::optional<std::string> Backups::refusal_by_name(const std::string& game_path) const {
  if (!enabled_ || backed_up_.contains(game_path)) return std::nullopt;
  const std::string backup = backup_path(game_path);
  // Its backup would be the file itself, replaced under the open game file.
  if (platform::dos_upper_case(backup) == platform::dos_upper_case(game_path)) {
    return platform::file_name_of(game_path) + " is a backup; copy it to a .SAV name to change it.";
  }
  // Two games that differ only in the case of their extension share a
  // backup name; the second would replace the first one's backup.
  if (const auto made = backup_of_.find(platform::dos_upper_case(backup)); made != backup_of_.end()) {
    return platform::file_name_of(game_path) + " not changed: its backup " + platform::file_name_of(backup) +
           " holds " + platform::file_name_of(made->second) + ".";
  }
  return std::nullopt;
}

std::optional<std::string> Backups::before_write(const std::string& game_path) {
  if (!enabled_ || backed_up_.contains(game_path)) return std::nullopt;
  if (std::optional<std::string> refusal = refusal_by_name(game_path)) return refusal;
  const std::string backup = backup_path(game_path);
  if (const std::error_code failure = platform::copy_file_durably(game_path, backup)) {
    return "Could not back up " + platform::file_name_of(game_path) + " to " + platform::file_name_of(backup) + ": " +
           failure.message();
  }
  backed_up_.insert(game_path);
  backup_of_.emplace(platform::dos_upper_case(backup), game_path);
  return std::nullopt;
}

}  // namespace data
