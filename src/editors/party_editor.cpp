#include "editors/party_editor.h"

#include <string>

#include "data/program_state.h"
#include "editors/party_form.h"
#include "kit/form.h"
#include "platform/binary_file.h"
#include "screen/boxes.h"

namespace editors {
namespace {

constexpr std::string_view kNoGameText = "No saved game loaded - please load a game first.";

std::string values_unreadable_text(const std::string& file_name) {
  return "The party's values could not be read from " + file_name + ".";
}

std::string values_unwritable_text(const std::string& file_name) {
  return "The party's values could not be saved to " + file_name + ".";
}

}  // namespace

void party_editor(kit::Kit& kit, data::ProgramState& state) {
  const data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) {
    screen::message_box(kit, kNoGameText);
    return;
  }
  auto opening = platform::BinaryFile::open(game.game_path, platform::FileMode::read_write);
  if (!opening) {
    screen::message_box(kit, opening.refusal().message);
    return;
  }
  platform::BinaryFile& game_file = opening.value();
  const std::string file_name = data::game_file_name(game);
  // Values left from another game must never be shown as this one's, nor
  // written into it.
  const std::optional<data::PartyValues> read = data::read_party_values(game_file);
  if (!read) {
    screen::message_box(kit, values_unreadable_text(file_name));
    return;
  }
  state.party_values = *read;

  const std::unique_ptr<kit::Form> form = make_party_form(kit, state.party_values);
  if (form->show_run_take_down() != kit::FormResult::accepted) return;
  if (const std::optional<std::string> refusal = state.backups.before_write(game.game_path)) {
    screen::message_box(kit, *refusal);
    return;
  }
  if (!data::write_party_values(game_file, state.party_values)) {
    screen::message_box(kit, values_unwritable_text(file_name));
  }
}

}  // namespace editors
