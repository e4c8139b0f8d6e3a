/*
 * Hands an edit's planned batch to the one write path, with a banner up while a long backup is
 * made. A plan that was refused gets no expectations added and goes on as it is, so that its
 * refusal reaches data::write_saved_game.
 */
#include "commands/steps/write_edit.h"

#include <optional>
#include <utility>

#include "data/backups.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "kit/kit.h"
#include "platform/paths.h"
#include "screen/boxes.h"

namespace commands {
namespace {

// Up until it goes out of scope; nothing for the usual quick backup.
std::optional<screen::BannerBox> banner_for_long_backup(kit::Kit& kit, const data::Backups& backups,
                                                        const std::string& game_path) {
  if (!backups.copy_takes_a_while(game_path)) return std::nullopt;
  const std::string line = " Backing up " + platform::file_name_of(game_path) + " - please wait ";
  std::optional<screen::BannerBox> banner = screen::open_banner_box(kit, {line}, screen::centred);
  kit.present();
  return banner;
}

}  // namespace

platform::Done write_edit(kit::Kit& kit, data::ProgramState& state, platform::BinaryFile& file,
                          const std::string& game_path, std::string_view doing,
                          platform::Outcome<platform::WriteBatch> planned,
                          const std::function<void(platform::WriteBatch&)>& add_expectations) {
  if (planned) add_expectations(planned.value());
  // Held in a named local so that the banner stays up until the write below has returned. It is
  // asked for first, since a game once backed up answers no.
  const auto banner = banner_for_long_backup(kit, state.backups, game_path);
  return data::write_saved_game(state, file, game_path, doing, planned);
}

}  // namespace commands
