#include "data/game_paths.h"

#include <cstdint>
#include <vector>

#include "data/backup_history.h"
#include "data/backups.h"
#include "data/catalogue.h"
#include "data/game_list.h"
#include "platform/cp437.h"
#include "platform/directory.h"
#include "platform/folder_read.h"
#include "platform/intent_journal.h"
#include "platform/paths.h"

namespace data {

GamePaths game_paths_in(const std::string& current_directory) {
  const std::string directory =
      current_directory.empty() || current_directory.back() != '/' ? current_directory + "/" : current_directory;
  const std::string saves =
      platform::find_entry_case_blind(directory, "SAVES", platform::EntryKind::directory).value_or("SAVES");
  const std::string catalogue =
      platform::find_entry_case_blind(directory, catalogue_file_name, platform::EntryKind::regular_file)
          .value_or(std::string(catalogue_file_name));
  return {directory + saves + "/", directory + catalogue, directory};
}

std::string print_file_path(const GamePaths& paths, std::string_view name) {
  const std::string file_system_name = platform::cp437_to_utf8(name);
  if (name.empty() || name.front() == '/') return file_system_name;
  return paths.game_directory + file_system_name;
}

platform::KeptFiles game_files(const GamePaths& paths) {
  platform::KeptFiles kept;
  const auto keep = [&kept](const std::string& path) {
    if (const auto identity = platform::file_identity(path)) kept.files.push_back(*identity);
  };
  keep(paths.catalogue_path);
  if (const auto directory = platform::file_identity(paths.game_directory)) {
    kept.names.push_back({*directory, {platform::dos_upper_case(catalogue_file_name)}});
  }
  std::vector<std::string> saves_names;
  for (const platform::FoundFile& found : platform::read_folder(paths.saves_dir, save_file_pattern, SIZE_MAX).files) {
    const std::string game = paths.saves_dir + found.real_name;
    const std::string backup = backup_path(game);
    const std::string journal = platform::journal_name(found.real_name);
    keep(game);
    keep(backup);
    keep(paths.saves_dir + journal);
    saves_names.push_back(platform::dos_upper_case(found.real_name));
    saves_names.push_back(platform::dos_upper_case(platform::file_name_of(backup)));
    for (int number = 1; number < kept_backups; ++number) {
      const std::string older = numbered_backup_path(game, number);
      keep(older);
      saves_names.push_back(platform::dos_upper_case(platform::file_name_of(older)));
    }
    saves_names.push_back(platform::dos_upper_case(journal));
  }
  if (const auto directory = platform::file_identity(paths.saves_dir)) {
    kept.names.push_back({*directory, std::move(saves_names)});
    // Its journals and temporaries too, and any file the next scan would
    // take for a saved game.
    kept.folders.push_back(*directory);
  }
  return kept;
}

}  // namespace data
