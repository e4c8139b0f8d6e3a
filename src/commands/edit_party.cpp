/*
 * Lets the user edit the party's values in a form over an open game file. The values are read into
 * the program state, the form changes them there, and each attempt to save builds a batch from
 * them. The file stays open until the form is down.
 */
#include "commands/edit_party.h"

#include <memory>
#include <optional>
#include <string>

#include "commands/backup_banner.h"
#include "commands/run_until_saved.h"
#include "data/game_write.h"
#include "data/saved_game.h"
#include "data/program_state.h"
#include "editors/party_form.h"
#include "kit/form.h"
#include "platform/binary_file.h"

namespace commands {
namespace {

platform::Refusal values_unreadable(const std::string& file_name) {
  return {"The party's values could not be read from " + file_name + "."};
}

}  // namespace

platform::Done edit_party(Session& session) {
  data::ProgramState& state = session.state;
  auto opening = data::open_current_game(state.current_game);
  if (!opening) return opening.refusal();
  platform::BinaryFile& game_file = opening.value();
  // Values left from another game must never be shown as this one's, nor
  // written into it.
  const std::optional<data::PartyValues> read = data::read_party_values(game_file);
  if (!read) return values_unreadable(data::game_file_name(state.current_game));
  state.party_values = *read;

  const std::unique_ptr<kit::Form> form = editors::make_party_form(session.kit, state.party_values);
  form->show();
  // The result is not needed: an abandoned edit stays in party_values only until the next opening
  // reads over it.
  run_until_saved(session.kit, *form, [&] {
    platform::Outcome<platform::WriteBatch> batch = data::party_values_batch(game_file, state.party_values);
    // `read` still holds the values from before the edit. A refused batch skips this and goes on
    // to write_saved_game as it is.
    if (batch) data::expect_party_values(batch.value(), *read);
    // Held to the end of the lambda, so that the box stays up during the write.
    const auto banner = banner_for_long_backup(session.kit, state.backups, state.current_game.game_path);
    return data::write_saved_game(state, game_file, state.current_game.game_path, "save the party", batch);
  });
  form->take_down();
  return {};
}

}  // namespace commands
