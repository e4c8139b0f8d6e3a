#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"
#include "platform/outcome.h"

namespace data {

// What Load says of a game that another copy of the editor holds: it is
// loaded all the same, to be looked at, but this copy writes nothing into
// it while the other holds it.
std::string open_elsewhere_text(std::string_view file_name);

// What a write into such a game says.
std::string cannot_save_elsewhere_text(std::string_view file_name);

// What Load and a write say of a game this user may not write (its
// permissions, a read-only mount): it is loaded all the same, to be looked
// at.
std::string read_only_text(std::string_view file_name);

// Takes this copy's lock on the game just loaded from `game_path` into
// `held`, after letting go of the one it held. Refused with
// open_elsewhere_text when another copy holds the game, with read_only_text
// (the lock held all the same) when it can only be read; done otherwise,
// with or without the lock (a game that cannot be locked for another
// reason is told so by the write that needs it).
platform::Done lock_loaded_game(std::optional<platform::FileLock>& held, const std::string& game_path);

}  // namespace data
