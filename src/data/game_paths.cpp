/*
 * Works out where the game's files lie and describes them so that printing can keep off them. The
 * paths from game_paths_in feed both print_file_path, which places a print file, and game_files,
 * which lists what is protected and passes is_game_file_name along as the test for names in the
 * saves folder.
 */
#include "data/game_paths.h"

#include <string>

#include "data/backup_history.h"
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
  // Testing the name before conversion is enough, because '/' is the same byte in code page 437
  // and in UTF-8.
  if (name.empty() || name.front() == '/') return file_system_name;
  return paths.game_directory + file_system_name;
}

bool is_game_file_name(std::string_view name) {
  const auto is_game = [](std::string_view file) { return platform::listed_by(file, save_file_pattern); };
  if (is_game(name)) return true;
  // A journal is judged by the name of the file it belongs to, whether that journal is finished or
  // not.
  if (const auto journaled = platform::journaled_file_of(name)) return is_game(*journaled);
  if (const auto journaled = platform::unfinished_journaled_file_of(name)) return is_game(*journaled);
  const std::string extension = platform::dos_upper_case(platform::extension_of(name));
  // The length of 4 includes the dot. A backup is then judged as if it ended in .SAV: GHSAVE1.BAK
  // is tested as GHSAVE1.SAV and accepted, while NOTES.BAK is not.
  const bool backup = extension == ".BAK" || (extension.size() == 4 && is_older_backup_name(name));
  return backup && is_game(platform::without_extension(name) + ".SAV");
}

platform::KeptFiles game_files(const GamePaths& paths) {
  platform::KeptFiles kept;
  // An identity can only be had for something on disk, so what is missing is left out.
  if (const auto catalogue = platform::file_identity(paths.catalogue_path)) kept.files.push_back(*catalogue);
  if (const auto directory = platform::file_identity(paths.game_directory)) {
    // Kept by name as well as by identity, so the catalogue's name stays reserved in the game's
    // directory even when no catalogue is there.
    kept.names.push_back({*directory, {platform::dos_upper_case(catalogue_file_name)}});
  }
  if (const auto saves = platform::file_identity(paths.saves_dir)) {
    kept.folders.push_back({*saves, paths.saves_dir, is_game_file_name});
  }
  return kept;
}

}  // namespace data
