/*
 * Names, shifts and lists the numbered backups beside a saved game. The names derive from
 * backup_path, so the shift and the listing agree on them. make_room_for_backup has to run before
 * a new backup is copied to number 0, or the copy would replace the newest one.
 */
#include "data/backup_history.h"

#include <array>
#include <cstdio>

#include "data/backups.h"
#include "platform/file_moves.h"
#include "platform/paths.h"

namespace data {
namespace {

constexpr std::size_t number_digits = 2;

}  // namespace

std::string numbered_backup_path(std::string_view game_path, int number) {
  std::string path = backup_path(game_path);
  if (number == 0) return path;
  // BAK -> B01: the first letter keeps the case of the backup's extension.
  std::array<char, number_digits + 1> digits{};
  // Two digits and the NUL fill the array, so 3 becomes "03"; the zero keeps the extension at
  // three characters.
  std::snprintf(digits.data(), digits.size(), "%02d", number);
  // Overwrites the last two characters: GHSAVE1.BAK with "03" becomes GHSAVE1.B03.
  path.replace(path.size() - number_digits, number_digits, digits.data());
  return path;
}

platform::Done make_room_for_backup(const std::string& game_path) {
  // Runs from 8 down to 0: B08 moves to B09 first and BAK to B01 last. Counting upwards would
  // replace each older backup before it had moved.
  for (int number = kept_backups - 2; number >= 0; --number) {
    const std::string from = numbered_backup_path(game_path, number);
    if (!platform::modification_time(from)) continue;
    // Each rename replaces the next number, the oldest first; the durable
    // copy of the new backup syncs the directory after them.
    if (platform::Done moved = platform::rename_file(from, numbered_backup_path(game_path, number + 1)); !moved) {
      // The higher numbers have moved by now, so a failure leaves a gap above `from` and not a
      // lost backup.
      return platform::Refusal{"Could not keep the older backups of " + platform::file_name_of(game_path) + ": " +
                                   platform::file_name_of(from) + ": " + moved.refusal().message,
                               moved.refusal().error_number};
    }
  }
  return {};
}

std::vector<KeptBackup> kept_backups_of(const std::string& game_path) {
  std::vector<KeptBackup> kept;
  for (int number = 0; number < kept_backups; ++number) {
    std::string path = numbered_backup_path(game_path, number);
    // A number without a file is skipped, so the list can have gaps in its numbers.
    if (const auto modified = platform::modification_time(path)) kept.push_back({number, std::move(path), *modified});
  }
  return kept;
}

bool is_older_backup_name(std::string_view path) {
  const std::string name = platform::file_name_of(path);
  const std::size_t dot = name.rfind('.');
  // The dot and three characters must end the name, which also makes the three indexes below
  // valid: GHSAVE1.B03 has 11 characters and its dot at 7.
  if (dot == std::string::npos || name.size() - dot != 4) return false;
  const std::string_view extension = std::string_view(name).substr(dot + 1);
  // B00 does not count, as number 0 goes by the BAK name.
  return (extension[0] == 'B' || extension[0] == 'b') && extension[1] == '0' && extension[2] >= '1' &&
         extension[2] <= '9';
}

}  // namespace data
