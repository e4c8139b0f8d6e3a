#include "data/game_selection.h"

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/text.h"

namespace data {

std::optional<std::string> saved_game_path(const std::string& saves_dir, std::string_view file_name) {
  if (file_name.empty() || file_name == "." || file_name == ".." ||
      file_name.find_first_of("/\\") != std::string_view::npos) {
    return std::nullopt;
  }
  const auto real_name = platform::find_entry_case_blind(saves_dir, file_name, platform::EntryKind::regular_file);
  return saves_dir + real_name.value_or(std::string(file_name));
}

GameSelection select_saved_game(const std::string& saves_dir, std::string_view typed_name) {
  std::string name(typed_name);
  platform::trim_trailing_blanks(name);
  if (name.empty()) return {std::nullopt, "No file name given."};
  const auto path = saved_game_path(saves_dir, name);
  if (!path) return {std::nullopt, "\"" + name + "\" is not the name of a file in the saves directory."};

  auto opening = platform::BinaryFile::open(*path, platform::FileMode::read_only);
  if (!opening.file) return {std::nullopt, opening.error_text};
  PartyListReading reading = read_party_list(*opening.file, name);
  if (!reading.party) return {std::nullopt, reading.error};
  return {SelectedGame{name, *path, std::move(*reading.party)}, std::nullopt};
}

}  // namespace data
