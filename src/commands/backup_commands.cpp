#include "commands/backup_commands.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "commands/steps/named_game.h"
#include "data/backup_history.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "data/save_layout.h"
#include "data/saved_game.h"
#include "platform/binary_file.h"
#include "platform/paths.h"
#include "platform/print_output.h"
#include "platform/write_batch.h"

namespace commands {
namespace {

std::string local_time_text(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

platform::Done list_backups(PrintSession& session, std::string_view save) {
  const auto game_path = named_game_path(session, save);
  if (!game_path) return game_path.refusal();
  const std::vector<data::KeptBackup> kept = data::kept_backups_of(*game_path);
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
  if (auto sound = data::read_party_list(backup.value(), backup_name, data::FileNaming::always); !sound) {
    return sound.refusal();
  }
  std::vector<std::uint8_t> bytes(backup->size());
  if (!backup->read_whole_at(0, bytes)) return data::not_read_whole(backup_name);

  auto opening = data::open_saved_game(*game_path);
  if (!opening) return opening.refusal();
  platform::BinaryFile& game_file = opening.value();
  if (game_file.size() != bytes.size()) {
    return platform::Refusal{backup_name + " holds " + std::to_string(bytes.size()) + " bytes, " + game_name + " " +
                             std::to_string(game_file.size()) +
                             "; the editor never changes a file's length: copy the backup over it by hand."};
  }
  std::vector<std::uint8_t> current(bytes.size());
  if (!game_file.read_whole_at(0, current)) return data::not_read_whole(game_name);
  if (current == bytes) {
    session.output.write(game_name + " already is as " + backup_name + "\n");
    return {};
  }
  // The editor writes a saved game's header and records only (what a
  // journal may name): whatever else differs is left for a copy by hand.
  const std::size_t layout_end = static_cast<std::size_t>(std::min<std::uint64_t>(
      bytes.size(), data::save_layout::length_for_records(bytes[data::save_layout::character_count])));
  if (bytes[data::save_layout::character_count] != current[data::save_layout::character_count] ||
      !std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(layout_end), bytes.end(),
                  current.begin() + static_cast<std::ptrdiff_t>(layout_end))) {
    return platform::Refusal{backup_name + " differs from " + game_name +
                             " in its character count or after its records; copy the backup over it by hand."};
  }
  platform::WriteBatch batch;
  batch.add(0, std::span(bytes).first(layout_end));
  // Over the save as it was just read, or not at all.
  batch.expect(0, current);
  if (platform::Done written =
          data::write_saved_game(session.state, game_file, *game_path, "restore the backup", batch);
      !written) {
    return written;
  }
  session.output.write(game_name + ": " + backup_name + " put back; the save as it was is " +
                       platform::file_name_of(data::numbered_backup_path(*game_path, 0)) + "\n");
  return {};
}

}  // namespace commands
