/*
 * Takes a batch of bytes, already planned by a command, through the lock, the checks and the
 * backup into an open saved game. write_saved_game returns at the first step that refuses, so each
 * later step can rely on those before it. A failed batch, check or lock is put into words by
 * write_refusal, while the backup's refusal goes back as it came. The lock, the backups and the
 * file calls come from ProgramState, which outlives the write.
 */
#include "data/game_write.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "data/followed_game.h"
#include "data/game_lock.h"
#include "platform/file_lock.h"
#include "platform/joined_text.h"
#include "platform/journal_on_disk.h"
#include "platform/paths.h"

namespace data {
namespace {

// Done when `held` is this copy's lock on the open file, or when a lock on
// it can be taken now into `taken`, for the time of the write.
platform::Done lock_for_writing(const std::optional<platform::FileLock>& held, const platform::BinaryFile& game_file,
                                const std::string& game_path, std::string_view doing,
                                std::optional<platform::FileLock>& taken) {
  // The open file's identity decides, not its path: the lock held may be for another game than the
  // one being written. When the identity cannot be read, a lock is asked for by path instead.
  const platform::Outcome<platform::FileIdentity> open = game_file.identity();
  if (held && open && held->identity() == open.value()) return {};
  platform::Outcome<platform::FileLock> lock = platform::FileLock::take(game_path);
  if (lock) {
    taken.emplace(std::move(lock).value());
    return {};
  }
  const int error_number = lock.refusal().error_number;
  if (error_number == platform::held_elsewhere) {
    return platform::Refusal{cannot_save_elsewhere_text(platform::file_name_of(game_path)), error_number};
  }
  // Gone since it was opened: the checks word that.
  if (error_number == ENOENT) return {};
  // The lock is what failed, not the save's bytes.
  return write_refusal(game_path, doing,
                       {std::string("it cannot be locked: ") + std::strerror(error_number), error_number});
}

}  // namespace

platform::Outcome<platform::BinaryFile> open_saved_game(const std::string& game_path) {
  return platform::BinaryFile::open(game_path, platform::FileMode::read_write);
}

platform::Done verify_before_write(platform::BinaryFile& game_file, const std::string& game_path,
                                   std::string_view doing, const platform::WriteBatch& planned) {
  if (platform::Done checked = planned.check(game_file, game_path); !checked) {
    return write_refusal(game_path, doing, checked.refusal());
  }
  return {};
}

platform::Done write_saved_game(ProgramState& state, platform::BinaryFile& game_file, const std::string& game_path,
                                std::string_view doing, const platform::Outcome<platform::WriteBatch>& planned) {
  if (!planned) return write_refusal(game_path, doing, planned.refusal());
  if (!game_file.writable()) return platform::Refusal{read_only_text(platform::file_name_of(game_path)), EACCES};
  // Declared here so that a lock taken for this write lasts until the function returns, past the
  // last byte written. It stays empty when state.game_lock already covers the file.
  std::optional<platform::FileLock> taken;
  if (platform::Done locked = lock_for_writing(state.game_lock, game_file, game_path, doing, taken); !locked) {
    return locked;
  }
  // Checked ahead of the backup, so that a game changed since it was read is refused before a
  // backup is asked for.
  if (platform::Done verified = verify_before_write(game_file, game_path, doing, planned.value()); !verified)
    return verified;
  if (platform::Done backed_up = state.backups.before_write(game_path, *state.file_calls); !backed_up) return backed_up;
  // Checked once more just before the first write: the backup took a moment.
  if (platform::Done written = planned->write_into(game_file, game_path, *state.file_calls); !written) {
    return write_refusal(game_path, doing, written.refusal());
  }
  // Not news when the folder's watch reports it.
  follow_own_write(state.current_game, game_file, game_path, planned.value());
  return {};
}

// The three special error numbers are tried first, then left_in_part, then the general wording.
// With `doing` "save the character", file GAME1 and message "disk full", the last gives "Could not
// save the character to GAME1: disk full". The error number is passed on in each case, so a caller
// can still tell them apart.
platform::Refusal write_refusal(const std::string& game_path, std::string_view doing, const platform::Refusal& why) {
  const std::string file_name = platform::file_name_of(game_path);
  switch (why.error_number) {
    case platform::gone_since_read:
      return {file_name + " is gone - it was deleted or renamed since it was read.", why.error_number};
    case platform::changed_since_read:
      return {file_name + " was changed by another program since it was read - load again.", why.error_number};
    case platform::journal_in_the_way:
      return {file_name + " not changed: " + why.message + " is still there.", why.error_number};
    default:
      break;
  }
  if (why.left_in_part) {
    return {platform::joined_text({file_name, " is changed in part: ", why.message}), why.error_number, true};
  }
  return {platform::joined_text({"Could not ", doing, " to ", file_name, ": ", why.message}), why.error_number};
}

}  // namespace data
