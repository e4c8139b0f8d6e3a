/*
 * Takes the lock on a loaded game and words the refusals about games that can only be viewed. The
 * result and `held` have to be looked at separately: a read-only game is refused with its lock
 * held, while a game held elsewhere is refused without one.
 */
#include "data/game_lock.h"

#include <cerrno>

#include "platform/joined_text.h"
#include "platform/paths.h"

namespace data {

std::string open_elsewhere_text(std::string_view file_name) {
  return platform::joined_text({file_name, " is open in another copy of the editor - it can only be viewed."});
}

std::string cannot_save_elsewhere_text(std::string_view file_name) {
  return platform::joined_text({file_name, " is open in another copy of the editor - it cannot be saved."});
}

std::string read_only_text(std::string_view file_name) {
  return platform::joined_text({file_name, " is read-only - it can only be viewed."});
}

platform::Done lock_loaded_game(std::optional<platform::FileLock>& held, const std::string& game_path) {
  // Reloading the same game would otherwise meet this copy's own lock.
  held.reset();
  platform::Outcome<platform::FileLock> lock = platform::FileLock::take(game_path);
  if (lock) {
    // Asked before the move below, after which `lock` no longer owns what it took.
    const bool writes = lock->allows_writing();
    held.emplace(std::move(lock).value());
    if (!writes) return platform::Refusal{read_only_text(platform::file_name_of(game_path)), EACCES};
    return {};
  }
  if (lock.refusal().error_number == platform::held_elsewhere) {
    return platform::Refusal{open_elsewhere_text(platform::file_name_of(game_path)), platform::held_elsewhere};
  }
  // Another failure to lock still counts as done, with `held` left empty, so success alone does
  // not prove that there is a lock.
  return {};
}

}  // namespace data
