#include "commands/show_history.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "commands/steps/write_edit.h"
#include "data/backup_history.h"
#include "data/backup_restore.h"
#include "data/backups.h"
#include "data/game_list.h"
#include "data/game_selection.h"
#include "data/program_state.h"
#include "data/save_diff.h"
#include "data/save_fields.h"
#include "platform/binary_file.h"
#include "platform/cp437.h"
#include "platform/paths.h"
#include "screen/boxes.h"
#include "screen/history_window.h"

namespace commands {
namespace {

// Most records of a backup hold what they hold in `like`, the game a run
// later: those are taken from it as it was decoded. A backup that cannot go
// back into `now` for its length is not read at all.
platform::Outcome<data::DecodedSave> read_backup(const std::string& path, const data::Catalogue& catalogue,
                                                 std::string_view game_name, const data::DecodedSave& now,
                                                 const data::DecodedSave& like) {
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  const std::string name = platform::file_name_of(path);
  if (platform::Done same = data::same_length(name, opening->size(), game_name, now.bytes.size()); !same) {
    return same.refusal();
  }
  return data::read_decoded_save(opening.value(), name, catalogue, &like);
}

struct Backup {
  std::string path;
  platform::Outcome<data::DecodedSave> save;
};

screen::HistoryRow history_row(const data::KeptBackup& kept, const platform::Outcome<data::DecodedSave>& backup,
                               const data::DecodedSave& now, const data::Catalogue& catalogue) {
  screen::HistoryRow row{};
  localtime_r(&kept.modified, &row.made);
  if (!backup) {
    row.summary = "cannot be put back: " + backup.refusal().message;
  } else {
    row.same_as_now = backup->bytes == now.bytes;
    // No character of code page 437 takes more than three bytes of UTF-8:
    // what lies beyond three a row's width is never shown.
    std::string summary = data::differences_in_short(data::differences_of_saves(backup.value(), now, catalogue));
    summary.resize(std::min(summary.size(), 3 * screen::history_row_width));
    row.summary = platform::utf8_to_cp437(summary);
  }
  return row;
}

// The game as the file holds it now: its party list again, and its row
// for the status window.
void load_again(data::ProgramState& state) {
  data::CurrentGame& game = state.current_game;
  const std::string name = data::game_file_name(game);
  if (auto selection = data::select_saved_game(platform::directory_of(game.game_path), name)) {
    data::make_current(game, std::move(selection).value());
  }
  auto opening = platform::BinaryFile::open(game.game_path, platform::FileMode::read_only);
  if (!opening) return;
  if (const auto summary = data::read_save_summary(opening.value(), name)) {
    if (auto row = data::listed_row_anew(state.games, name, *summary)) game.display_line = std::move(*row);
  }
}

}  // namespace

platform::Done show_history(Session& session) {
  data::ProgramState& state = session.state;
  const data::CurrentGame& game = state.current_game;
  // Open as every command that may change the game opens it, and kept open
  // while the window is up: the put back goes into this file as it was read.
  auto opening = data::open_current_game(game);
  if (!opening) return opening.refusal();
  platform::BinaryFile& game_file = opening.value();
  const std::string game_path = game.game_path;
  const std::string game_name = data::game_file_name(game);
  auto now = data::read_decoded_save(game_file, game_name, state.catalogue);
  if (!now) return now.refusal();

  const std::vector<data::KeptBackup> kept = data::kept_backups_of(game_path);
  if (kept.empty()) {
    return platform::Refusal{game_name + " has no backups yet: the first change in a run makes one."};
  }
  std::vector<Backup> backups;
  std::vector<screen::HistoryRow> rows;
  // Reserved, so that `later` keeps pointing at the backup decoded last.
  backups.reserve(kept.size());
  // Each backup is decoded beside the one after it, the newest beside the
  // game: a run changes few records.
  const data::DecodedSave* later = &now.value();
  for (const data::KeptBackup& backup : kept) {
    backups.push_back({backup.path, read_backup(backup.path, state.catalogue, game_name, now.value(), *later)});
    if (backups.back().save) later = &backups.back().save.value();
    rows.push_back(history_row(backup, backups.back().save, now.value(), state.catalogue));
  }
  const std::optional<screen::HistoryChoice> chosen = screen::run_history_window(session.kit, game_name, rows);
  if (!chosen) return {};

  const Backup& backup = backups[static_cast<std::size_t>(chosen->row)];
  if (!backup.save) return backup.save.refusal();
  const auto batch =
      data::restore_batch(platform::file_name_of(backup.path), backup.save->bytes, game_name, now->bytes);
  if (!batch) return batch.refusal();
  // The game as it is stays kept: in the backup that holds it already, or
  // in a new one, also when this run has backed it up before its changes.
  const bool held = std::ranges::any_of(rows, &screen::HistoryRow::same_as_now);
  const bool again = state.backups.back_up_again(game_path);
  if (held) state.backups.kept_already(game_path);
  // The batch holds its expectation already: the game as the window read it.
  if (platform::Done written = write_edit(session.kit, state, game_file, game_path, "put back the backup", batch,
                                          [](platform::WriteBatch&) {});
      !written) {
    // A refused put back leaves the run's backups as they were: it costs no
    // backup at the next save, nor spares one the game, which may have been
    // changed meanwhile, still needs.
    if (again) {
      state.backups.kept_already(game_path);
    } else if (held) {
      state.backups.back_up_again(game_path);
    }
    return written;
  }
  load_again(state);
  screen::prompt_box(session.kit, {" " + game_name + " is back as it was at " + chosen->time + ". Press any key. "},
                     screen::centred, "");
  return {};
}

}  // namespace commands
