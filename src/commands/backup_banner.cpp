/*
 * Opens a centred box naming the save, but only when its backup will take a while; the caller
 * holds the box for as long as the write lasts.
 */
#include "commands/backup_banner.h"

#include "data/backups.h"
#include "kit/kit.h"
#include "platform/paths.h"

namespace commands {

std::optional<screen::BannerBox> banner_for_long_backup(kit::Kit& kit, const data::Backups& backups,
                                                        const std::string& game_path) {
  if (!backups.copy_takes_a_while(game_path)) return std::nullopt;
  const std::string line = " Backing up " + platform::file_name_of(game_path) + " - please wait ";
  std::optional<screen::BannerBox> banner = screen::open_banner_box(kit, {line}, screen::centred);
  // Presented now, as the callers go straight on to the write.
  kit.present();
  return banner;
}

}  // namespace commands
