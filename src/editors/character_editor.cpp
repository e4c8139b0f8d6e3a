#include "editors/character_editor.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/character_file.h"
#include "data/program_state.h"
#include "editors/character_form.h"
#include "kit/form.h"
#include "kit/kit.h"
#include "kit/menu.h"
#include "platform/binary_file.h"
#include "screen/boxes.h"
#include "screen/menu_actions.h"
#include "screen/menu_colours.h"

namespace editors {
namespace {

constexpr std::string_view kNoGameText = "No saved game loaded - please load a game first.";
constexpr kit::Rect kBarRect{23, 0, 1, 80};
constexpr int kBarColour = 1;

// The name the messages give the current game: that of the file opened.
// Not selected_file, which the party transfer leaves naming its destination.
std::string game_file_name(const data::CurrentGame& game) {
  return std::filesystem::path(game.game_path).filename().string();
}

// One opening of the editor: the open game file, the form over the edit
// buffers and the actions of the bar.
class CharacterEditor {
 public:
  CharacterEditor(data::ProgramState& state, platform::BinaryFile& game_file, std::string file_name,
                  const CharacterSubscreens& subscreens)
      : state_(state),
        game_file_(game_file),
        file_name_(std::move(file_name)),
        subscreens_(subscreens),
        form_(make_character_form(state.kit, state.edit_buffers, subscreens)) {}

  // Decodes record current_slot; a record the file does not hold whole is
  // reported and leaves the buffers as they were.
  bool read_current() {
    if (data::read_character(game_file_, state_.current_slot, state_.catalogue, state_.edit_buffers)) return true;
    screen::message_box(state_.kit, data::record_unreadable_text(file_name_, state_.current_slot));
    return false;
  }

  void run() {
    form_->show();
    screen::bar_menu_colours(state_.kit.colours());
    kit::Menu bar(state_.kit, kBarRect, kBarColour, kit::Border::none);
    bar.add_item(0, 1, "Edit", "Edit this character.", [this](kit::Menu&) { return edit(); });
    bar.add_item(0, 7, "Next", "Next Character.", [this](kit::Menu&) { return next(); });
    bar.add_item(0, 13, "Print", "Print this Character.", [this](kit::Menu&) { return print(); });
    bar.add_item(0, 20, "Main Menu", "Return to the Main Menu.", screen::leave_menu);
    bar.run(0);
    screen::standard_menu_colours(state_.kit.colours());
    form_->take_down();
  }

 private:
  // The buffers agree with the file again after every run: an accepted run
  // is written, an abandoned one is thrown away by reading the record
  // afresh. A save that fails says why and runs the form again with the
  // edit kept, to be saved once the cause is mended or abandoned. A read
  // that fails ends the bar, so a stale record is never written.
  int edit() {
    while (form_->run(0) == kit::form_accepted) {
      const std::optional<std::string> refusal = save();
      form_->redraw_fields();
      if (!refusal) return 0;
      screen::message_box(state_.kit, *refusal);
    }
    if (!read_current()) return kit::kCloseAll;
    form_->redraw_fields();
    return 0;
  }

  // Nothing when the record was written; otherwise why not.
  std::optional<std::string> save() {
    if (auto refusal = state_.backups.before_write(state_.current_game.game_path)) return refusal;
    const data::CharacterWriting writing = data::write_character(game_file_, state_.current_slot, state_.edit_buffers);
    if (writing.records_written == 1) return std::nullopt;
    return data::record_unwritable_text(file_name_, writing.failure);
  }

  int next() {
    ++state_.current_slot;
    if (state_.current_slot >= state_.current_game.party.character_count) state_.current_slot = 0;
    if (!read_current()) return kit::kCloseAll;
    form_->redraw_fields();
    return 0;
  }

  int print() {
    if (subscreens_.print) subscreens_.print();
    return 0;
  }

  data::ProgramState& state_;
  platform::BinaryFile& game_file_;
  std::string file_name_;
  const CharacterSubscreens& subscreens_;
  std::unique_ptr<kit::Form> form_;
};

}  // namespace

int character_editor(data::ProgramState& state) { return character_editor(state, CharacterSubscreens{}); }

int character_editor(data::ProgramState& state, const CharacterSubscreens& subscreens) {
  data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) {
    screen::message_box(state.kit, kNoGameText);
    return 0;
  }
  platform::FileOpening opening = platform::BinaryFile::open(game.game_path, platform::FileMode::read_write);
  if (!opening.file) {
    screen::message_box(state.kit, opening.error_text);
    return 0;
  }
  const std::string file_name = game_file_name(game);
  data::PartyListReading party = data::read_party_list(*opening.file, file_name);
  if (!party.party) {
    screen::message_box(state.kit, party.error.value_or(file_name));
    return 0;
  }
  game.party = std::move(*party.party);
  // Another game may have fewer characters than the one last shown.
  if (state.current_slot < 0 || state.current_slot >= game.party.character_count) state.current_slot = 0;

  CharacterEditor editor(state, *opening.file, file_name, subscreens);
  if (editor.read_current()) editor.run();
  return 0;
}

}  // namespace editors
