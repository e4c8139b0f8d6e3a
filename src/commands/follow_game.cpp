#include "commands/follow_game.h"

#include <cerrno>
#include <utility>

#include "data/current_game.h"
#include "data/followed_game.h"
#include "data/game_list.h"
#include "data/game_lock.h"
#include "data/program_state.h"
#include "kit/colour_roles.h"
#include "kit/kit.h"
#include "screen/status_window.h"

namespace commands {
namespace {

// The status window's line with the game's name, note and date as the file
// has them now; the file name stays as it was listed.
std::string refreshed_display_line(const data::ProgramState& state, platform::BinaryFile& file,
                                   const std::string& file_name) {
  const auto summary = data::read_save_summary(file, file_name);
  if (!summary) return state.current_game.display_line;
  return data::listed_row_anew(state.games, file_name, *summary).value_or(state.current_game.display_line);
}

}  // namespace

Followed follow_loaded_game(data::ProgramState& state) {
  data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) return {};
  const std::string file_name = data::game_file_name(game);
  platform::Outcome<data::GameOnDisk> now = data::read_game_on_disk(game.game_path);
  if (!now) {
    // Said once; a file that comes back by that name is news again.
    if (now.refusal().error_number != ENOENT || !game.on_disk) return {};
    game.on_disk.reset();
    return {GameNews::gone, file_name + " is gone - another program deleted or renamed it."};
  }
  if (game.on_disk == now.value()) return {};
  const bool new_file = !game.on_disk || game.on_disk->identity != now->identity;
  // The same bytes in a new file: followed, and nothing to say.
  const bool same_bytes = game.on_disk && game.on_disk->bytes == now->bytes;
  game.on_disk = std::move(now).value();
  auto opening = platform::BinaryFile::open(game.game_path, platform::FileMode::read_only);
  if (!opening) return {};
  auto party = data::read_party_list(opening.value(), file_name, data::FileNaming::always);
  if (!party) return {GameNews::unreadable, party.refusal().message};
  game.party = std::move(party).value();
  game.display_line = refreshed_display_line(state, opening.value(), file_name);
  ++game.loads;
  // A lock is on a file, not a name: the new file needs one of its own.
  // Refused while another copy holds it, which its saves then say.
  if (new_file) (void)data::lock_loaded_game(state.game_lock, game.game_path);
  if (same_bytes) return {};
  return {GameNews::loaded_again, file_name + " was changed by another program - loaded again."};
}

void follow_file(const data::CurrentGame& game, platform::BinaryFile& file) {
  const platform::Outcome<platform::FileIdentity> open = file.identity();
  if (!game.on_disk || (open && open.value() == game.on_disk->identity)) return;
  // Opened as the old one was: for writing, or only to be read.
  if (auto reopened = data::open_current_game(game)) file = std::move(reopened).value();
}

void show_notice(kit::Kit& kit, std::string_view text) {
  kit.message_line().show_notice(text, kit::colour::error_line);
}

bool follow_and_tell(Session& session, screen::StatusWindow& status) {
  const Followed followed = follow_loaded_game(session.state);
  if (followed.news == GameNews::none) return false;
  status.update(session.state.current_game.display_line);
  show_notice(session.kit, followed.notice);
  return true;
}

std::string edit_kept_text(std::string_view file_name) {
  std::string text(file_name);
  text += " was changed by another program - your edit is kept; F10 merges it.";
  return text;
}

}  // namespace commands
