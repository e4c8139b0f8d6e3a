#include "data/game_paths.h"

#include "data/catalogue.h"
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
  return {directory + saves + "/", directory + catalogue};
}

}  // namespace data
