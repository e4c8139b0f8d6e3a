#include "commands/edit_party.h"

#include <memory>
#include <string>

#include "commands/run_until_saved.h"
#include "commands/steps/write_edit.h"
#include "data/saved_game.h"
#include "data/program_state.h"
#include "editors/party_form.h"
#include "kit/form.h"
#include "platform/binary_file.h"

namespace commands {

platform::Done edit_party(Session& session) {
  data::ProgramState& state = session.state;
  auto opening = data::open_current_game(state.current_game);
  if (!opening) return opening.refusal();
  platform::BinaryFile& game_file = opening.value();
  // Values left from another game must never be shown as this one's, nor
  // written into it.
  const platform::Outcome<data::PartyValues> read =
      data::read_party_values(game_file, data::game_file_name(state.current_game));
  if (!read) return read.refusal();
  state.party_values = *read;

  const std::unique_ptr<kit::Form> form = editors::make_party_form(session.kit, state.party_values);
  form->show();
  run_until_saved(session.kit, *form, [&] {
    return write_edit(session.kit, state, game_file, state.current_game.game_path, "save the party",
                      data::party_values_batch(game_file, state.party_values),
                      [&](platform::WriteBatch& batch) { data::expect_party_values(batch, *read); });
  });
  form->take_down();
  return {};
}

}  // namespace commands
