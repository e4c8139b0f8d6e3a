#include "commands/edit_party.h"

#include <functional>
#include <memory>
#include <string>

#include "commands/follow_game.h"
#include "commands/run_until_saved.h"
#include "commands/steps/write_edit.h"
#include "data/field_merge.h"
#include "data/saved_game.h"
#include "data/program_state.h"
#include "editors/party_form.h"
#include "kit/files_changed.h"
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
  data::PartyValues as_read = *read;

  const std::unique_ptr<kit::Form> form = editors::make_party_form(session.kit, state.party_values);
  // The game loaded again: the form goes on with the file by that name now,
  // and shows its values unless the user has typed, which stays for F10.
  const kit::Kit::FilesChanged menus_follow = session.kit.files_changed_handler();
  const kit::FilesChangedHandler following(session.kit, [&] {
    const int loads = state.current_game.loads;
    const bool news = menus_follow && menus_follow();
    if (state.current_game.loads == loads) return news;
    follow_file(state.current_game, game_file);
    const platform::Outcome<data::PartyValues> now =
        data::read_party_values(game_file, data::game_file_name(state.current_game));
    if (!now) return news;
    // Typed, or taken from the form by an F10 that was refused: kept.
    if (form->any_field_changed() || state.party_values != as_read) {
      if (*now != as_read) show_notice(session.kit, edit_kept_text(data::game_file_name(state.current_game)));
      return true;
    }
    state.party_values = as_read = *now;
    form->redraw_fields();
    return true;
  });
  form->show();
  run_until_saved(session.kit, *form, [&]() -> platform::Done {
    // Another program wrote the values since they were read: the edit is
    // merged with its change, and only the values the user changed go in.
    const platform::Outcome<data::PartyValues> now =
        data::read_party_values(game_file, data::game_file_name(state.current_game));
    if (now && *now != as_read) {
      data::PartyMerge merge = data::merge_party(as_read, state.party_values, *now);
      if (!merge.fields.conflicts.empty()) return platform::Refusal{data::conflict_text(merge.fields.conflicts)};
      if (!merge.fields.written.empty()) {
        const platform::Done saved = write_edit(session.kit, state, game_file, state.current_game.game_path,
                                                "save the party", std::move(merge.batch), [](platform::WriteBatch&) {});
        if (!saved) return saved;
      }
      state.party_values = as_read = merge.merged;
      return {};
    }
    return write_edit(session.kit, state, game_file, state.current_game.game_path, "save the party",
                      data::party_values_batch(game_file, state.party_values),
                      [&](platform::WriteBatch& batch) { data::expect_party_values(batch, as_read); });
  });
  form->take_down();
  return {};
}

}  // namespace commands
