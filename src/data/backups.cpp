/*
 * Sees to it that a game has a backup of its present bytes before it is first written, and refuses
 * a game whose backup could replace another file that matters. before_write runs the checks of
 * refusal_by_name, copies the game, moves the older backups on and puts the copy in place. Files
 * are remembered by identity, not by path: backed_up_ ends the work for a game, rotated_ keeps a
 * second try from moving the backups again, and back_up_again clears both. backup_of_ remembers
 * which game path took each backup name.
 */
#include "data/backups.h"

#include <cctype>

#include "data/backup_history.h"
#include "platform/directory.h"
#include "platform/durable_copy.h"
#include "platform/file_identity.h"
#include "platform/file_system_calls.h"
#include "platform/paths.h"

namespace data {
namespace {

// A mebibyte copies in a blink; a saved game of 255 characters is some
// 140 KiB.
constexpr std::uintmax_t kLongCopyBytes = std::uintmax_t{1} << 20;

constexpr std::string_view kBackupExtension = "BAK";
constexpr std::string_view kGameExtension = "SAV";

// ".EXT", built by appending: GCC 12 at -O3 takes `"." + std::string(...)`
// for an overlapping copy (a false -Wrestrict).
std::string dotted(std::string_view extension) {
  std::string text = ".";
  text += extension;
  return text;
}

bool extension_is(std::string_view path, std::string_view extension) {
  return platform::dos_upper_case(platform::extension_of(path)) == dotted(extension);
}

// The game that would share a backup name with `game` (GHSAVE1 and
// GHSAVE1.SAV both back up to GHSAVE1.BAK); nothing when none can.
std::optional<std::string> backup_partner(std::string_view game) {
  const std::string extension = platform::extension_of(game);
  // Compared with its case: ghsave1.sav backs up to ghsave1.bak but ghsave1 to ghsave1.BAK, so a
  // lower case extension has no partner here.
  if (extension == dotted(kGameExtension)) return platform::without_extension(game);
  if (extension.empty()) return std::string(game) + dotted(kGameExtension);
  return std::nullopt;
}

// The newest backup, or one of the older ones (backup_history.h).
bool names_a_backup(std::string_view path) {
  return extension_is(path, kBackupExtension) || is_older_backup_name(path);
}

std::string is_a_backup_text(const std::string& game_path) {
  return platform::file_name_of(game_path) + " is a backup; copy it to a .SAV name to change it.";
}

// True when `game_path` leads to a backup: a backup's name at the end of its
// links, or a second name of a backup beside it.
bool leads_to_a_backup(const std::string& game_path) {
  if (const std::optional<std::string> real = platform::real_path(game_path); real && names_a_backup(*real)) {
    return true;
  }
  const std::optional<platform::FileIdentity> game = platform::file_identity(game_path);
  // Without a second name the file cannot also be a backup beside it, which saves going through
  // the folder.
  if (!game || !platform::has_other_names(game_path)) return false;
  const std::string directory = platform::directory_of(game_path);
  for (const std::string& name : platform::entry_names(directory)) {
    if (name == "." || name == "..") continue;
    const std::string entry = directory + name;
    if (names_a_backup(entry) && platform::file_identity(entry) == game) return true;
  }
  return false;
}

}  // namespace

std::string backup_path(std::string_view game_path) {
  const std::string extension = platform::extension_of(game_path);
  // Any other extension is kept and added to, so that GHSAVE1.OLD gives GHSAVE1.OLD.BAK and not
  // the backup name of GHSAVE1.SAV.
  if (!extension_is(game_path, kGameExtension)) return std::string(game_path) + "." + std::string(kBackupExtension);
  std::string backup_extension(kBackupExtension);
  for (std::size_t i = 0; i < backup_extension.size(); ++i) {
    // The index is one on because extension starts with its dot. Case is taken letter by letter:
    // .sav gives bak, .SaV gives BaK.
    if (std::islower(static_cast<unsigned char>(extension[i + 1]))) {
      backup_extension[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(backup_extension[i])));
    }
  }
  return platform::without_extension(game_path) + "." + backup_extension;
}

platform::Done Backups::refusal_by_name(const std::string& game_path) const {
  if (!enabled_) return {};
  // A game already dealt with gets no further backup, so the name checks below no longer matter to
  // it.
  if (const auto identity = platform::file_identity(game_path); identity && backed_up_.contains(*identity)) return {};
  // Its backup would be the file itself, replaced under the open game file.
  if (names_a_backup(game_path) || leads_to_a_backup(game_path)) {
    return platform::Refusal{is_a_backup_text(game_path)};
  }
  const std::string backup = backup_path(game_path);
  const auto not_changed = [&](std::string_view holds, const std::string& other) {
    return platform::Refusal{platform::file_name_of(game_path) + " not changed: its backup " +
                             platform::file_name_of(backup) + " " + std::string(holds) + " " +
                             platform::file_name_of(other) + "."};
  };
  // The same game path may take its backup name again; another path that leads to the same name
  // would replace the first game's backup.
  if (const auto made = backup_of_.find(backup); made != backup_of_.end() && made->second != game_path) {
    return not_changed("holds", made->second);
  }
  // A backup already there may be the other game's, from an earlier run.
  if (const auto partner = backup_partner(game_path);
      partner && platform::file_identity(*partner) && platform::file_identity(backup)) {
    return not_changed("may hold", *partner);
  }
  return {};
}

platform::Done Backups::before_write(const std::string& game_path, const platform::FileSystemCalls& calls) {
  if (!enabled_) return {};
  const std::optional<platform::FileIdentity> identity = platform::file_identity(game_path);
  if (identity && backed_up_.contains(*identity)) return {};
  if (platform::Done allowed = refusal_by_name(game_path); !allowed) return allowed;
  const std::string backup = backup_path(game_path);
  const auto not_backed_up = [&](const platform::Refusal& why) {
    return platform::Refusal{"Could not back up " + platform::file_name_of(game_path) + " to " +
                                 platform::file_name_of(backup) + ": " + why.message,
                             why.error_number};
  };
  // A newest backup that already holds these bytes is left where it is, so that an unchanged game
  // does not push the oldest backup out.
  if (!platform::same_bytes(game_path, backup)) {
    // Copied before the older backups move, so that a copy that fails, on a full disk for one,
    // leaves them as they were.
    platform::Outcome<platform::DurableCopy> copy = platform::DurableCopy::make(game_path, backup);
    if (!copy) return not_backed_up(copy.refusal());
    // When put_in_place fails after the move, number 0 is already free. Moving again at the next
    // try could push out another old backup for nothing.
    if (!identity || !rotated_.contains(*identity)) {
      if (platform::Done room = make_room_for_backup(game_path, calls); !room) return room;
      if (identity) rotated_.insert(*identity);
    }
    if (platform::Done placed = copy->put_in_place(calls); !placed) return not_backed_up(placed.refusal());
  }
  // Reached only with a backup in place; after a refusal the game stays unrecorded and the next
  // write tries again.
  if (identity) backed_up_.insert(*identity);
  backup_of_.emplace(backup, game_path);
  return {};
}

// Marks the game as backed up without copying it, so that before_write lets the next write
// through. No backup name is claimed in backup_of_.
void Backups::kept_already(const std::string& game_path) {
  if (const std::optional<platform::FileIdentity> identity = platform::file_identity(game_path)) {
    backed_up_.insert(*identity);
  }
}

bool Backups::back_up_again(const std::string& game_path) {
  const std::optional<platform::FileIdentity> identity = platform::file_identity(game_path);
  if (!identity || !backed_up_.contains(*identity)) return false;
  backed_up_.erase(*identity);
  // Forgotten too, so that the next backup moves the present one on to B01 instead of replacing
  // it.
  rotated_.erase(*identity);
  return true;
}

bool Backups::copy_takes_a_while(const std::string& game_path) const {
  // A refused game gets no copy, so there is nothing to wait for.
  if (!enabled_ || !refusal_by_name(game_path)) return false;
  if (const auto identity = platform::file_identity(game_path); !identity || backed_up_.contains(*identity)) {
    return false;
  }
  const std::optional<std::uintmax_t> size = platform::regular_file_size(game_path);
  return size && *size > kLongCopyBytes;
}

}  // namespace data
