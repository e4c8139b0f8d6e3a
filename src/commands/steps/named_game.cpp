#include "commands/steps/named_game.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "data/catalogue.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/game_selection.h"
#include "data/game_write.h"
#include "data/program_state.h"
#include "data/save_recovery.h"
#include "platform/directory.h"
#include "platform/intent_journal.h"
#include "platform/paths.h"

namespace commands {
namespace {

// How much of a line the names of the games that are there take.
constexpr std::size_t kNamesRoom = 60;

// A path names its own directory; a plain name one in SAVES/.
std::string directory_named(const PrintSession& session, std::string_view save) {
  return platform::has_directory(save) ? platform::directory_of(save) : session.state.paths.saves_dir;
}

bool is_saves_folder(const std::string& folder) {
  return platform::dos_upper_case(platform::file_name_of(folder)) == "SAVES";
}

// The game a save named by a path belongs to: the folder above its folder
// when that is a SAVES folder, however it is spelt, or reached ("./" from
// inside it, a link to it by another name).
std::optional<std::string> own_game_directory(std::string_view save) {
  if (!platform::has_directory(save)) return std::nullopt;
  std::string folder = platform::directory_of(save);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (is_saves_folder(folder)) return platform::directory_of(folder);
  const std::optional<std::string> real = platform::real_path(folder);
  if (!real || !is_saves_folder(*real)) return std::nullopt;
  return platform::directory_of(*real);
}

// Without a game directory named, the game of the save's own SAVES folder
// is the one worked on.
void use_own_game(PrintSession& session, std::string_view save) {
  if (session.game_directory_named) return;
  if (const std::optional<std::string> own = own_game_directory(save)) session.state.paths = data::game_paths_in(*own);
}

// A save that is not there: where it was looked for, and what is there.
platform::Refusal not_there(const std::string& directory, std::string_view save) {
  if (!platform::file_identity(directory)) return {platform::file_name_of(save) + ": there is no folder " + directory, ENOENT};
  std::string names;
  // Their names alone: the headers of the games have nothing to say here.
  for (const platform::FoundFile& found : data::read_saves_folder(directory).files) {
    const std::string& name = found.real_name;
    if (names.size() + name.size() + 1 > kNamesRoom) {
      names += " ...";
      break;
    }
    names += (names.empty() ? "" : " ") + name;
  }
  std::string text = platform::file_name_of(save) + " is not in " + directory;
  text += names.empty() ? ", which holds no saved game" : "; there are " + names;
  return {text, ENOENT};
}

// The same recovery as the start's for the save at `game_path`, before
// anything reads it, said on standard error; refused, saying what to do,
// when its journal is there and was not applied, since the save may then be
// written in part.
platform::Done deal_with_journal(PrintSession& session, const std::string& game_path) {
  const std::string name = platform::file_name_of(game_path);
  const std::optional<data::SaveRecovery> recovery =
      data::recover_interrupted_save(platform::directory_of(game_path), name, *session.state.file_calls);
  if (!recovery) return {};
  if (recovery->put_back) {
    session.warnings += recovery->message + "\n";
    return {};
  }
  if (recovery->kept_to_try_again) return platform::Refusal{recovery->message + "; mend that and try again."};
  return platform::Refusal{recovery->message + " " + name + " may be written in part: look at it, then remove " +
                           platform::journal_name(name) + " (--restore puts a backup back)."};
}

platform::Refusal with_place(const platform::Refusal& refusal, const std::string& directory, std::string_view save) {
  return refusal.error_number == ENOENT ? not_there(directory, save) : refusal;
}

}  // namespace

platform::Outcome<std::string> named_game_path(PrintSession& session, std::string_view save) {
  use_own_game(session, save);
  const std::string directory = directory_named(session, save);
  auto path = data::saved_game_path(directory, platform::file_name_of(save));
  if (path && !platform::file_identity(path.value())) return not_there(directory, save);
  if (path) {
    if (platform::Done dealt = deal_with_journal(session, path.value()); !dealt) return dealt.refusal();
  }
  return path;
}

platform::Done load_named_game(PrintSession& session, std::string_view save) {
  use_own_game(session, save);
  data::ProgramState& state = session.state;
  const std::string directory = directory_named(session, save);
  // A path into a folder that is not there, before a catalogue beside it is
  // missed; a plain name in a directory without either is the wrong place.
  if (platform::has_directory(save) && !platform::file_identity(directory)) return not_there(directory, save);
  auto catalogue = data::read_catalogue(state.paths.catalogue_path);
  if (!catalogue) {
    if (catalogue.refusal().error_number != ENOENT) return catalogue.refusal();
    return platform::Refusal{data::no_catalogue_text(state.paths.game_directory), ENOENT};
  }
  state.catalogue = std::move(catalogue->catalogue);
  for (const std::string& warning : catalogue->warnings) session.warnings += warning + "\n";

  if (const auto path = data::saved_game_path(directory, platform::file_name_of(save));
      path && platform::file_identity(path.value())) {
    if (platform::Done dealt = deal_with_journal(session, path.value()); !dealt) return dealt;
  }
  auto selection = data::select_saved_game(directory, platform::file_name_of(save));
  if (!selection) return with_place(selection.refusal(), directory, save);
  data::CurrentGame& game = state.current_game;
  data::make_current(game, std::move(selection).value());
  // Its row as the list shows a name without a case twin: telling whether
  // it has one would take a look at every other name in the folder.
  game.display_line = data::saved_game_row(game.game_path, platform::dos_upper_case(data::game_file_name(game)));
  return {};
}

platform::Outcome<platform::BinaryFile> open_named_game(PrintSession& session, std::string_view save,
                                                        platform::FileMode mode) {
  if (platform::Done loaded = load_named_game(session, save); !loaded) return loaded.refusal();
  const std::string& game_path = session.state.current_game.game_path;
  if (mode == platform::FileMode::read_write) return data::open_saved_game(game_path);
  return platform::BinaryFile::open(game_path, platform::FileMode::read_only);
}

}  // namespace commands
