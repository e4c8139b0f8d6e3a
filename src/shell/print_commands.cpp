#include "shell/print_commands.h"

#include <optional>

#include "data/catalogue.h"
#include "data/character_file.h"
#include "data/game_list.h"
#include "data/game_paths.h"
#include "data/game_selection.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/paths.h"
#include "platform/print_output.h"
#include "reports/character_sheet.h"
#include "reports/party_report.h"

namespace shell {
namespace {

// Collects what the report writes, for standard output once it is whole.
class TextCollector final : public platform::PrintOutput {
 public:
  void write(std::string_view text) override { text_ += text; }
  std::optional<std::string> finish() override { return std::nullopt; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Open errors already end in a line feed; the other refusals get one.
CommandOutput refused(std::string message) {
  if (!message.ends_with('\n')) message += '\n';
  return {"", std::move(message), kExitRefused};
}

// Reads the catalogue and makes `save` the current game, as Load would.
std::optional<CommandOutput> load(data::ProgramState& state, std::string_view save, std::string& warnings) {
  auto catalogue = data::read_catalogue(state.paths.catalogue_path);
  if (!catalogue) return refused(catalogue.refusal().message);
  state.catalogue = std::move(catalogue->catalogue);
  for (const std::string& warning : catalogue->warnings) warnings += warning + "\n";

  // A path names its own directory; a plain name one in SAVES/.
  const std::string directory = platform::has_directory(save) ? platform::directory_of(save) : state.paths.saves_dir;
  auto selection = data::select_saved_game(directory, platform::file_name_of(save));
  if (!selection) return refused(selection.refusal().message);
  data::CurrentGame& game = state.current_game;
  game.game_loaded = true;
  game.game_path = std::move(selection->game_path);
  game.party = std::move(selection->party);
  const std::string file_name = data::game_file_name(game);
  game.display_line = data::listed_row(data::scan_saved_games(directory), file_name).value_or(file_name);
  return std::nullopt;
}

}  // namespace

CommandOutput sheet_command(const std::string& game_directory, std::string_view save, int slot) {
  data::ProgramState state(data::game_paths_in(game_directory));
  CommandOutput output;
  if (auto refusal = load(state, save, output.err)) return *refusal;
  auto opening = platform::BinaryFile::open(state.current_game.game_path, platform::FileMode::read_only);
  if (!opening) return refused(opening.refusal().message);
  const std::string file_name = data::game_file_name(state.current_game);
  if (!data::read_character(opening.value(), slot, state.catalogue, state.edit_buffers)) {
    return refused(data::record_unreadable_text(file_name, slot));
  }
  output.out = reports::character_sheet_text(state.edit_buffers, state.catalogue);
  return output;
}

CommandOutput report_command(const std::string& game_directory, std::string_view save) {
  data::ProgramState state(data::game_paths_in(game_directory));
  CommandOutput output;
  if (auto refusal = load(state, save, output.err)) return *refusal;
  if (state.current_game.party.party_size < 1) return refused(std::string(reports::empty_party_text));
  auto opening = platform::BinaryFile::open(state.current_game.game_path, platform::FileMode::read_only);
  if (!opening) return refused(opening.refusal().message);
  TextCollector report;
  const std::optional<std::string> refusal = reports::write_party_report(
      state, opening.value(), data::game_file_name(state.current_game), report,
      [&] { report.write(reports::character_sheet_text(state.edit_buffers, state.catalogue)); });
  if (refusal) return refused(*refusal);
  output.out = report.text();
  return output;
}

}  // namespace shell
