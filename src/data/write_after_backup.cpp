/*
 * Puts a backup ahead of a write supplied by the caller and turns whatever goes wrong into text
 * for the user, with no value meaning success.
 */
#include "data/write_after_backup.h"

#include "platform/paths.h"

namespace data {

std::optional<std::string> write_after_backup(Backups& backups, const std::string& game_path, std::string_view doing,
                                              const std::function<platform::BatchResult()>& write) {
  if (auto refusal = backups.before_write(game_path)) return refusal;
  const platform::BatchResult result = write();
  if (result) return std::nullopt;
  const std::string file_name = platform::file_name_of(game_path);
  // Tested before the plain failure, because a file changed in part needs a different message.
  if (!result.file_as_it_was) return file_name + " is changed in part: " + result.failure;
  return "Could not " + std::string(doing) + " to " + file_name + ": " + result.failure;
}

}  // namespace data
