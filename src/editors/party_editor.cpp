/*
 * Carries the party's values from the game file to a form and back through the same open file. The
 * form is bound to state.party_values, so the save callback writes whatever the form has stored
 * there. A failed opening or read ends the command before a form exists.
 */
#include "editors/party_editor.h"

#include <memory>
#include <optional>
#include <string>

#include "data/program_state.h"
#include "data/write_after_backup.h"
#include "editors/party_form.h"
#include "editors/run_until_saved.h"
#include "kit/form.h"
#include "platform/binary_file.h"
#include "screen/boxes.h"

namespace editors {
namespace {

std::string values_unreadable_text(const std::string& file_name) {
  return "The party's values could not be read from " + file_name + ".";
}

}  // namespace

void party_editor(kit::Kit& kit, data::ProgramState& state) {
  auto opening = data::open_current_game(state.current_game);
  if (!opening) {
    screen::message_box(kit, opening.refusal().message);
    return;
  }
  platform::BinaryFile& game_file = opening.value();
  // Values left from another game must never be shown as this one's, nor
  // written into it.
  const std::optional<data::PartyValues> read = data::read_party_values(game_file);
  if (!read) {
    screen::message_box(kit, values_unreadable_text(data::game_file_name(state.current_game)));
    return;
  }
  // Filled before the form is made and shown, since its fields are bound to this struct.
  state.party_values = *read;

  const std::unique_ptr<kit::Form> form = make_party_form(kit, state.party_values);
  form->show();
  // The callback returns nothing on success and the reason otherwise. The result of the run is not
  // needed: abandoned typing stays in party_values only until the next opening reads them again.
  run_until_saved(kit, *form, [&] {
    return data::write_after_backup(state.backups, state.current_game.game_path, "save the party",
                                    [&] { return data::write_party_values(game_file, state.party_values); });
  });
  form->take_down();
}

}  // namespace editors
