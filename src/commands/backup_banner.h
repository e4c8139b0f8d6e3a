#pragma once

#include <optional>
#include <string>

#include "screen/boxes.h"

namespace kit {
class Kit;
}

namespace data {
class Backups;
}

namespace commands {

// Up, and on the terminal, while the write into the saved game at
// `game_path` makes a backup that takes a while, so that the screen does
// not seem to hang; nothing for the usual quick one.
std::optional<screen::BannerBox> banner_for_long_backup(kit::Kit& kit, const data::Backups& backups,
                                                        const std::string& game_path);

}  // namespace commands
