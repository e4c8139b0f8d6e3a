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

platform::Done export_save(PrintSession& session, std::string_view save, std::string_view json_file) {
  const auto decoded = read_decoded_game(session, save);
  if (!decoded) return decoded.refusal();
  const std::string text = data::json_text(data::export_to_json(decoded.value(), session.state.catalogue));
  if (json_file.empty()) {
    session.output.write(text);
    return {};
  }
  const std::string path(json_file);
  auto created = platform::create_text_file(path, platform::file_name_of(path), data::game_files(session.state.paths),
                                            platform::ExistingFile::replace);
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
