/*
 * Turns a backup's number into its file name, frees number 0 by moving the existing backups on,
 * and lists those present. make_room_for_backup works over one open directory, first checking each
 * file to be moved or replaced and then renaming from the highest number down. It makes no backup
 * itself: its caller puts the new one in place afterwards.
 */
#include "data/backup_history.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/backups.h"
#include "platform/descriptor.h"
#include "platform/file_moves.h"
#include "platform/open_error.h"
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
  std::snprintf(digits.data(), digits.size(), "%02d", number);
  // The last two letters give way to the digits: number 3 of GHSAVE1.SAV turns GHSAVE1.BAK into
  // GHSAVE1.B03, and that of ghsave1.sav is ghsave1.b03.
  path.replace(path.size() - number_digits, number_digits, digits.data());
  return path;
}

platform::Done make_room_for_backup(const std::string& game_path, const platform::FileSystemCalls& calls) {
  const std::string directory = platform::directory_of(game_path);
  const platform::Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::string game = platform::file_name_of(game_path);
  const std::string newest = platform::file_name_of(backup_path(game_path));
  const auto refused = [&](const std::string& name, const std::string& why, int error_number) {
    if (name == newest)
      return platform::Refusal{"Could not back up " + game + " to " + name + ": " + why, error_number};
    return platform::Refusal{"Could not back up " + game + ": " + name + ": " + why, error_number};
  };
  if (!folder.valid()) return refused(directory, std::strerror(errno), errno);
  std::array<std::string, kept_backups> names;
  int first_free = kept_backups;
  // Counting down leaves first_free at the lowest missing number, or at kept_backups when none is
  // missing. A link counts as taken even when its target is gone.
  for (int number = kept_backups - 1; number >= 0; --number) {
    names[static_cast<std::size_t>(number)] = platform::file_name_of(numbered_backup_path(game_path, number));
    struct stat status {};
    if (::fstatat(folder.get(), names[static_cast<std::size_t>(number)].c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      first_free = number;
    }
  }
  if (first_free == 0) return {};
  // Those below the first free number move up one; with none free, the
  // oldest is replaced. All must be backups the editor made, before any moves.
  const int top = first_free == kept_backups ? kept_backups - 2 : first_free - 1;
  // With 0 to 2 there and 3 free, top and checked are both 2. With all ten there, top is 8 but 9
  // is checked too, since the rename of 8 replaces it.
  const int checked = first_free == kept_backups ? kept_backups - 1 : top;
  for (int number = 0; number <= checked; ++number) {
    const std::string& name = names[static_cast<std::size_t>(number)];
    struct stat status {};
    if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      return refused(name, std::strerror(errno), errno);
    }
    if (S_ISDIR(status.st_mode)) return refused(name, std::strerror(EISDIR), EISDIR);
    if (!S_ISREG(status.st_mode)) return refused(name, "not a regular file", platform::not_a_regular_file);
  }
  // The oldest first, each into the number above; the new backup's own
  // rename syncs the directory after them.
  for (int number = top; number >= 0; --number) {
    // The number above is free, already moved on, or the oldest, which is dropped. Going upwards
    // instead, 0 would replace 1 before 1 had moved.
    const std::string& from = names[static_cast<std::size_t>(number)];
    if (calls.rename_at(folder.get(), from.c_str(), names[static_cast<std::size_t>(number + 1)].c_str()) != 0) {
      return refused(from, std::strerror(errno), errno);
    }
  }
  return {};
}

std::vector<KeptBackup> kept_backups_of(const std::string& game_path) {
  std::vector<KeptBackup> kept;
  for (int number = 0; number < kept_backups; ++number) {
    std::string path = numbered_backup_path(game_path, number);
    // A missing number is skipped, so there can be gaps: the number stored, not the position in
    // the list, says which backup it is.
    if (const auto modified = platform::modification_time(path)) kept.push_back({number, std::move(path), *modified});
  }
  return kept;
}

bool is_older_backup_name(std::string_view path) {
  const std::string name = platform::file_name_of(path);
  const std::size_t dot = name.rfind('.');
  // A dot and exactly three characters, which keeps the three indexes below in range.
  if (dot == std::string::npos || name.size() - dot != 4) return false;
  const std::string_view extension = std::string_view(name).substr(dot + 1);
  return (extension[0] == 'B' || extension[0] == 'b') && extension[1] == '0' && extension[2] >= '1' &&
         extension[2] <= '9';
}

}  // namespace data
