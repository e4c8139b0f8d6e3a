/*
 * Compares two saved games, or a save with its backup, and prints a line for each difference. Both
 * reads go through the same session, so they run in turn, each result held in a local. The backup
 * form only settles the two paths and passes the backup as the earlier side.
 */
#include "commands/diff_saves.h"

#include <cerrno>
#include <string>

#include "commands/steps/decoded_game.h"
#include "commands/steps/named_game.h"
#include "data/backups.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "data/save_diff.h"
#include "platform/file_identity.h"
#include "platform/paths.h"
#include "platform/print_output.h"

namespace commands {

platform::Outcome<bool> diff_saves(PrintSession& session, std::string_view before, std::string_view after) {
  // Each is found as if named alone: a path into another game's SAVES
  // folder does not move where a plain name beside it is looked for.
  const data::GamePaths started = session.state.paths;
  auto from = read_decoded_game(session, before);
  if (!from) return from.refusal();
  session.state.paths = started;
  auto to = read_decoded_game(session, after);
  if (!to) return to.refusal();
  // Both sides are decoded by now, so a refusal never follows half a listing.
  const auto lines = data::save_differences(from.value(), to.value(), session.state.catalogue);
  for (const std::string& line : lines) session.output.write(line + "\n");
  return !lines.empty();
}

platform::Outcome<bool> diff_with_backup(PrintSession& session, std::string_view save) {
  if (platform::Done loaded = load_named_game(session, save); !loaded) return loaded.refusal();
  // A copy is needed: diff_saves takes views and loads other games into the session, which changes
  // current_game while the path is still in use.
  const std::string game_path = session.state.current_game.game_path;
  const std::string backup = data::backup_path(game_path);
  if (!platform::file_identity(backup)) {
    return platform::Refusal{platform::file_name_of(game_path) + " has no backup yet: the editor makes " +
                             platform::file_name_of(backup) + " at the first change of a run.",
                             ENOENT};
  }
  return diff_saves(session, backup, game_path);
}

}  // namespace commands
