/*
 * Lists the numbered backups of a saved game and puts one of them back. Both commands first turn
 * the given name into a path and pass a refusal on to the caller. The restore reads both files
 * whole, builds its batch from the two sets of bytes and only then calls write_saved_game, so a
 * refusal before that point leaves the save untouched.
 */
#include "commands/backup_commands.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commands/steps/named_game.h"
#include "data/backup_history.h"
#include "data/backup_restore.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "data/saved_game.h"
#include "platform/binary_file.h"
#include "platform/durable_copy.h"
#include "platform/paths.h"
#include "platform/print_output.h"

namespace commands {
namespace {

// The newest backup of the game at `game_path` that holds its bytes.
std::optional<std::string> kept_copy_of(const std::string& game_path) {
  // The first match ends the search, so of two equal copies the one earlier in the list is named.
  for (const data::KeptBackup& backup : data::kept_backups_of(game_path)) {
    if (platform::same_bytes(game_path, backup.path)) return backup.path;
  }
  return std::nullopt;
}

std::string local_time_text(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // With a four-digit year the text takes 19 characters and a terminator, which fits.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

platform::Done list_backups(PrintSession& session, std::string_view save) {
  const auto game_path = named_game_path(session, save);
  if (!game_path) return game_path.refusal();
  const std::vector<data::KeptBackup> kept = data::kept_backups_of(*game_path);
  // A save without backups is an answer and not a refusal, so the command still succeeds.
  if (kept.empty()) {
    session.output.write(platform::file_name_of(*game_path) + " has no backups\n");
    return {};
  }
  for (const data::KeptBackup& backup : kept) {
    session.output.write(std::to_string(backup.number) + " " + platform::file_name_of(backup.path) + " " +
                         local_time_text(backup.modified) + "\n");
  }
  return {};
}

platform::Done restore_backup(PrintSession& session, std::string_view save, int number) {
  const auto game_path = named_game_path(session, save);
  if (!game_path) return game_path.refusal();
  const std::string game_name = platform::file_name_of(*game_path);
  const std::string backup_path = data::numbered_backup_path(*game_path, number);
  const std::string backup_name = platform::file_name_of(backup_path);
  auto backup = platform::BinaryFile::open(backup_path, platform::FileMode::read_only);
  if (!backup) {
    return platform::Refusal{game_name + " has no backup " + std::to_string(number) + ": " +
                             backup.refusal().message};
  }
  // The backup must read as a saved game before the save is even opened; the party list itself is
  // not used.
  if (auto sound = data::read_party_list(backup.value(), backup_name, data::FileNaming::always); !sound) {
    return sound.refusal();
  }
  auto opening = data::open_saved_game(*game_path);
  if (!opening) return opening.refusal();
  platform::BinaryFile& game_file = opening.value();
  // Both buffers below take their size from their own file, so the lengths are matched before the
  // bytes are compared or batched.
  if (platform::Done same = data::same_length(backup_name, backup->size(), game_name, game_file.size()); !same) {
    return same;
  }
  std::vector<std::uint8_t> bytes(backup->size());
  if (!backup->read_whole_at(0, bytes)) return data::not_read_whole(backup_name);
  std::vector<std::uint8_t> current(game_file.size());
  if (!game_file.read_whole_at(0, current)) return data::not_read_whole(game_name);
  const auto batch = data::restore_batch(backup_name, bytes, game_name, current);
  if (!batch) return batch.refusal();
  // Nothing is written when the save already has these bytes, so this restore makes no new backup
  // either.
  if (current == bytes) {
    session.output.write(game_name + " already is as " + backup_name + "\n");
    return {};
  }
  // A save that a backup holds already needs no new one: going back and
  // forth between kept states then moves no backup on.
  const std::optional<std::string> kept = kept_copy_of(*game_path);
  if (kept) session.state.backups.kept_already(*game_path);
  if (platform::Done written =
          data::write_saved_game(session.state, game_file, *game_path, "restore the backup", batch);
      !written) {
    return written;
  }
  // The message names the file that now holds the replaced bytes. If a backup held them before the
  // write, that is its path, found while the save was still unchanged; otherwise it is number 0,
  // the newest, made by the write.
  session.output.write(game_name + ": " + backup_name + " put back; the save as it was is " +
                       platform::file_name_of(kept.value_or(data::numbered_backup_path(*game_path, 0))) + "\n");
  return {};
}

}  // namespace commands
