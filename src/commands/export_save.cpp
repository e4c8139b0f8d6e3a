#include "commands/export_save.h"

#include <cerrno>
#include <string>

#include "commands/steps/decoded_game.h"
#include "data/game_paths.h"
#include "data/program_state.h"
#include "data/save_json.h"
#include "platform/file_identity.h"
#include "platform/paths.h"
#include "platform/print_output.h"
#include "platform/text_file_output.h"

namespace commands {

namespace {

// The files of the game the save brought and, when that is another, of the
// game the program started with: neither is printed over.
platform::KeptFiles kept_files(const data::GamePaths& started, const data::GamePaths& own) {
  platform::KeptFiles kept = data::game_files(own);
  if (started.saves_dir == own.saves_dir) return kept;
  const platform::KeptFiles first = data::game_files(started);
  kept.files.insert(kept.files.end(), first.files.begin(), first.files.end());
  kept.names.insert(kept.names.end(), first.names.begin(), first.names.end());
  kept.folders.insert(kept.folders.end(), first.folders.begin(), first.folders.end());
  return kept;
}

}  // namespace

platform::Done export_save(PrintSession& session, std::string_view save, std::string_view json_file) {
  const data::GamePaths started = session.state.paths;
  const auto decoded = read_decoded_game(session, save);
  if (!decoded) return decoded.refusal();
  const std::string text = data::json_text(data::export_to_json(decoded.value(), session.state.catalogue));
  if (json_file.empty()) {
    session.output.write(text);
    return {};
  }
  const std::string path(json_file);
  auto created = platform::create_text_file(path, platform::file_name_of(path),
                                            kept_files(started, session.state.paths), platform::ExistingFile::replace);
  if (!created) {
    // The system names the file, though it is its folder that is missing.
    const std::string folder = platform::directory_of(path);
    if (created.refusal().error_number == ENOENT && !platform::file_identity(folder)) {
      return platform::Refusal{platform::file_name_of(path) + ": there is no folder " + folder, ENOENT};
    }
    return created.refusal();
  }
  created.value()->write(text);
  return created.value()->finish();
}

}  // namespace commands
