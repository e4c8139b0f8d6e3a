#include "data/game_paths.h"

#include "data/catalogue.h"
#include "data/game_list.h"
#include "platform/directory.h"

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
  if (name.empty() || name.front() == '/') return std::string(name);
  return paths.game_directory + std::string(name);
}

std::vector<platform::FileIdentity> game_file_identities(const GamePaths& paths) {
  std::vector<platform::FileIdentity> identities;
  if (const auto catalogue = platform::file_identity(paths.catalogue_path)) identities.push_back(*catalogue);
  for (const platform::FoundFile& found : platform::find_files(paths.saves_dir, save_file_pattern)) {
    if (const auto game = platform::file_identity(paths.saves_dir + found.real_name)) identities.push_back(*game);
  }
  return identities;
}

}  // namespace data
