/*
 * Turns a file name typed by the user into an opened and checked choice of saved game.
 * select_saved_game trims the name, gets a path through typed_game_path and saved_game_path, then
 * reads the party list from that file. The first refusal ends the chain and is returned as it is.
 * The current game is not touched until the caller passes the finished selection to make_current.
 */
#include "data/game_selection.h"

#include <optional>
#include <utility>

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/fixed_text.h"
#include "platform/intent_journal.h"

namespace data {
namespace {

std::string listed_as_alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only the last name gets " or ": three names read "A, B or C", two read "A or B".
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

platform::Outcome<std::string> saved_game_path(const std::string& saves_dir, std::string_view file_name) {
  const std::string name(file_name);
  // Refusing separators and the dot names keeps the joined path directly inside saves_dir.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
    return platform::Refusal{"\"" + name + "\" is not the name of a file in the saves directory."};
  }
  const auto spellings = platform::find_entries_case_blind(saves_dir, name, platform::EntryKind::regular_file);
  // Opening either of two files that differ only in case could write into
  // the one the user did not mean.
  if (spellings.size() > 1) {
    return platform::Refusal{"\"" + name + "\" could mean " + listed_as_alternatives(spellings) + "."};
  }
  // With no match on disk the typed name is kept, so this function can succeed for a missing file;
  // select_saved_game finds that out when it opens the path.
  const std::string real_name = spellings.empty() ? name : spellings.front();
  // A save's journal is the editor's own, never a game to load or write.
  const std::optional<std::string> journaled =
      platform::journaled_file_of(real_name) ? platform::journaled_file_of(real_name)
                                             : platform::unfinished_journaled_file_of(real_name);
  if (journaled) return platform::Refusal{"\"" + name + "\" is the journal of " + *journaled + ", not a saved game."};
  return saves_dir + real_name;
}

platform::Outcome<std::string> typed_game_path(const std::string& saves_dir, std::string_view typed_name) {
  const std::string_view name = platform::without_trailing_blanks(typed_name);
  if (name.empty()) return platform::Refusal{"No file name given."};
  return saved_game_path(saves_dir, name);
}

platform::Outcome<SelectedGame> select_saved_game(const std::string& saves_dir, std::string_view typed_name) {
  const std::string name(platform::without_trailing_blanks(typed_name));
  auto path = typed_game_path(saves_dir, name);
  if (!path) return path.refusal();

  auto opening = platform::BinaryFile::open(path.value(), platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  auto party = read_party_list(opening.value(), name);
  if (!party) return party.refusal();
  // The path is moved only now, after the open that needed it.
  return SelectedGame{name, std::move(path).value(), std::move(party).value()};
}

// The selection is taken by value so that its path and party can be moved; selected_file is not
// carried over.
void make_current(CurrentGame& game, SelectedGame selection) {
  game.game_loaded = true;
  game.game_path = std::move(selection.game_path);
  game.party = std::move(selection.party);
}

}  // namespace data
