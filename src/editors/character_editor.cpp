#include "editors/character_editor.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/character_file.h"
#include "data/program_state.h"
#include "data/write_after_backup.h"
#include "editors/character_form.h"
#include "editors/run_until_saved.h"
#include "kit/form.h"
#include "kit/kit.h"
#include "kit/menu.h"
#include "platform/binary_file.h"
#include "screen/boxes.h"
#include "screen/colour_roles.h"
#include "screen/colour_settings.h"
#include "screen/menu_actions.h"

namespace editors {
namespace {

constexpr kit::Rect kBarRect{23, 0, 1, 80};
constexpr int kBarColour = screen::colour::form;

// One opening of the editor: the open game file, the form over the edit
// buffers and the actions of the bar.
class CharacterEditor {
 public:
  CharacterEditor(kit::Kit& kit, data::ProgramState& state, platform::BinaryFile& game_file, std::string file_name,
                  const CharacterSubscreens& subscreens)
      : kit_(kit),
        state_(state),
        game_file_(game_file),
        file_name_(std::move(file_name)),
        subscreens_(subscreens),
        form_(make_character_form(kit, state.edit_buffers, subscreens)) {}

  // Decodes record current_slot; a record the file does not hold whole is
  // reported and leaves the buffers as they were.
  bool read_current() {
    if (data::read_character(game_file_, state_.current_slot, state_.catalogue, state_.edit_buffers)) return true;
    screen::message_box(kit_, data::record_unreadable_text(file_name_, state_.current_slot));
    return false;
  }

  void run() {
    form_->show();
    kit::Menu bar(kit_, kBarRect, kBarColour, kit::Border::none);
    bar.add_item(0, 1, "Edit", "Edit this character.", [this](kit::Menu&) { return edit(); });
    bar.add_item(0, 7, "Next", "Next Character.", [this](kit::Menu&) { return next(); });
    bar.add_item(0, 13, "Print", "Print this Character.", [this](kit::Menu&) { return print(); });
    bar.add_item(0, 20, "Main Menu", "Return to the Main Menu.", screen::leave_menu);
    {
      const screen::BarMenuColours bar_colours(kit_.colours());
      bar.run(0);
    }
    form_->take_down();
  }

 private:
  // The buffers agree with the file again after every run: an accepted run
  // is written, an abandoned one is thrown away by reading the record
  // afresh. A read that fails ends the bar, so a stale record is never
  // written.
  kit::MenuResult edit() {
    if (run_until_saved(kit_, *form_, [this] { return save(); })) return kit::MenuResult::stay();
    if (!read_current()) return kit::MenuResult::close_all();
    form_->redraw_fields();
    return kit::MenuResult::stay();
  }

  // Nothing when the record was written; otherwise why not.
  std::optional<std::string> save() {
    std::optional<std::string> refusal =
        data::write_after_backup(state_.backups, state_.current_game.game_path, "save the character", [this] {
          data::CharacterWriting writing = data::write_character(game_file_, state_.current_slot, state_.edit_buffers);
          return platform::BatchResult{writing.records_written == 1, std::move(writing.failure)};
        });
    form_->redraw_fields();
    return refusal;
  }

  kit::MenuResult next() {
    ++state_.current_slot;
    if (state_.current_slot >= state_.current_game.party.character_count) state_.current_slot = 0;
    if (!read_current()) return kit::MenuResult::close_all();
    form_->redraw_fields();
    return kit::MenuResult::stay();
  }

  kit::MenuResult print() {
    if (subscreens_.print) subscreens_.print();
    return kit::MenuResult::stay();
  }

  kit::Kit& kit_;
  data::ProgramState& state_;
  platform::BinaryFile& game_file_;
  std::string file_name_;
  const CharacterSubscreens& subscreens_;
  std::unique_ptr<kit::Form> form_;
};

}  // namespace

void character_editor(kit::Kit& kit, data::ProgramState& state) {
  character_editor(kit, state, program_subscreens(kit, state));
}

void character_editor(kit::Kit& kit, data::ProgramState& state, const CharacterSubscreens& subscreens) {
  auto opening = data::open_current_game(state.current_game);
  if (!opening) {
    screen::message_box(kit, opening.refusal().message);
    return;
  }
  data::CurrentGame& game = state.current_game;
  const std::string file_name = data::game_file_name(game);
  auto party = data::read_party_list(opening.value(), file_name);
  if (!party) {
    screen::message_box(kit, party.refusal().message);
    return;
  }
  game.party = std::move(party).value();
  // Another game may have fewer characters than the one last shown.
  if (state.current_slot < 0 || state.current_slot >= game.party.character_count) state.current_slot = 0;

  CharacterEditor editor(kit, state, opening.value(), file_name, subscreens);
  if (editor.read_current()) editor.run();
}

}  // namespace editors
