#include "editors/party_editor.h"

#include <memory>
#include <optional>
#include <string>

#include "data/program_state.h"
#include "editors/party_form.h"
#include "kit/form.h"
#include "platform/binary_file.h"
#include "screen/boxes.h"

namespace editors {
namespace {

std::string values_unreadable_text(const std::string& file_name) {
  return "The party's values could not be read from " + file_name + ".";
}

std::string values_unwritable_text(const std::string& file_name, const platform::BatchResult& result) {
  if (!result.file_as_it_was) return file_name + " is changed in part: " + result.failure;
  return "Could not save the party to " + file_name + ": " + result.failure;
}

// Nothing when the six values were written; otherwise why not.
std::optional<std::string> save(data::ProgramState& state, platform::BinaryFile& game_file,
                                const std::string& file_name) {
  if (auto refusal = state.backups.before_write(state.current_game.game_path)) return refusal;
  const platform::BatchResult result = data::write_party_values(game_file, state.party_values);
  if (result) return std::nullopt;
  return values_unwritable_text(file_name, result);
}

}  // namespace

void party_editor(kit::Kit& kit, data::ProgramState& state) {
  const data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) {
    screen::message_box(kit, data::no_game_loaded_text);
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

  // A save that fails keeps the edit in the form, to be saved again once
  // the cause is mended, or dropped with Escape.
  const std::unique_ptr<kit::Form> form = make_party_form(kit, state.party_values);
  form->show();
  while (form->run(0) == kit::FormResult::accepted) {
    const std::optional<std::string> refusal = save(state, game_file, file_name);
    if (!refusal) break;
    screen::message_box(kit, *refusal);
  }
  form->take_down();
}

}  // namespace editors
