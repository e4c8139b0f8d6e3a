#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system_calls.h"
#include "platform/outcome.h"

// The backups of ten runs: the newest is the game's backup (backup_path,
// SAVES/GHSAVE1.BAK), the nine before it lie beside it under the extension
// B01 (the one before) to B09 (the oldest), the B in the case of the
// backup's. Neither matches GHSAVE*.SAV, so the game list never shows them.
namespace data {

inline constexpr int kept_backups = 10;

// Backup `number` of the game at `game_path`: 0 is backup_path, the newest;
// 1 to 9 the older ones.
std::string numbered_backup_path(std::string_view game_path, int number);

// Done when the newest backup and the older ones up to the first free
// number have each moved one number on (with no number free, the oldest is
// dropped), so that a new backup can take the newest's place: a free number
// that a rotation cut short left is filled, not passed over. Every rename
// goes through `calls`. Refused with the reason, naming the game, when a
// backup could not be moved; when one of those to move is not a regular
// file (a directory, a link) nothing is moved at all, and a rename that
// fails leaves a free number that the next rotation fills, so none is lost
// but the oldest.
platform::Done make_room_for_backup(const std::string& game_path,
                                    const platform::FileSystemCalls& calls = platform::system_file_calls());

struct KeptBackup {
  int number = 0;
  std::string path;
  std::time_t modified = 0;
};

// The game's backups that exist, newest first.
std::vector<KeptBackup> kept_backups_of(const std::string& game_path);

// Whether the name of `path` is that of an older backup (extension B01 to
// B09 in either case).
bool is_older_backup_name(std::string_view path);

}  // namespace data
